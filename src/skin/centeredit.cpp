/*
 * Centred horizontally and vertically from construction.
 */
#include "skin/centeredit.h"

TCenterEdit::TCenterEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}
