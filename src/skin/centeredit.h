#pragma once
#include <QLineEdit>

// A single-line edit whose text sits in the middle of the field.
class TCenterEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TCenterEdit(QWidget* parent = nullptr);
};
