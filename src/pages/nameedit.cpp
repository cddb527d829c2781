#include "pages/nameedit.h"

#include "settings/wirenames.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class NameBytesValidator : public QValidator {
public:
    explicit NameBytesValidator(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int&) const override {
        return NameToBytes(input).size() <= kMaxNameBytes ? Acceptable : Invalid;
    }
};

} // namespace

void LimitToNameBytes(QLineEdit* edit) {
    // A character takes at least one byte, so this only bounds text set from outside.
    edit->setMaxLength(kMaxNameBytes);
    edit->setValidator(new NameBytesValidator(edit));
}
