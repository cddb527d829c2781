/*
 * Builds a fixed-size WEP key-length dialog with a group box holding a prompt and two radio
 * buttons, where 64-bit starts checked, plus a default OK button that ends the dialog with 1.
 * ShowLevel centres it over its parent, runs it modally and returns exec's result, so closing it
 * any other way yields QDialog's rejected value 0.
 */
#include "wizard/uformweplevel.h"

#include "wizard/skinning.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TFormWEPLevel::TFormWEPLevel(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FormWEPLevel"));
    setWindowTitle(tr("WEP key length"));
    setFixedSize(327, 150);

    GBox = new QGroupBox(this);
    GBox->setObjectName(QStringLiteral("GBox"));
    GBox->setGeometry(12, 8, 303, 92);
    LbSelLevel = new QLabel(tr("Select the level of WEP encryption:"), GBox);
    LbSelLevel->setObjectName(QStringLiteral("LbSelLevel"));
    LbSelLevel->setGeometry(14, 14, 280, 20);
    RBtn64 = new QRadioButton(tr("64-bit"), GBox);
    RBtn64->setObjectName(QStringLiteral("RBtn64"));
    RBtn64->setGeometry(30, 40, 120, 20);
    RBtn64->setChecked(true);
    RBtn128 = new QRadioButton(tr("128-bit"), GBox);
    RBtn128->setObjectName(QStringLiteral("RBtn128"));
    RBtn128->setGeometry(30, 62, 120, 20);
    LbSelLevel->setBuddy(RBtn64);

    BtnOk = new QPushButton(tr("OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(126, 110, 75, 27);
    BtnOk->setDefault(true);
    connect(BtnOk, &QPushButton::clicked, this, [this] { done(1); });

    // Both settings passes are keyed by the object name set at the top, so that call has to come
    // first.
    LocalizeFromSettings(this, objectName());
    ApplyLayoutFromSettings(this, objectName());
}

int TFormWEPLevel::ShowLevel() {
    CentreOver(this, parentWidget());
    return exec();
}
