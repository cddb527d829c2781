#include "pages/uframelicense.h"

#include "settings/appsettings.h"
#include "settings/runvalues.h"
#include "settings/uutility.h"
#include "wizard/skinning.h"

#include <QCheckBox>
#include <QFile>
#include <QStringDecoder>
#include <QTextEdit>

namespace {
// Licence files are plain text in UTF-8 or, from older discs, in the Windows code page.
QString decodeLicence(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("windows-1252");
    return windows.isValid() ? QString(windows.decode(bytes)) : QString::fromLatin1(bytes);
}
} // namespace

TFrameLicense::TFrameLicense(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent) {
    // The text box's place; the box itself is made when the page is first shown, since a text
    // document loads the font database, which the Welcome page does not need.
    licencePlace_ = new QWidget(this);
    licencePlace_->setObjectName(QStringLiteral("REdtLicense"));
    licencePlace_->setGeometry(79, 247, 612, 171);
    // The background carries the box's words; the INI may still give it a caption.
    ChkAccept = new QCheckBox(this);
    ChkAccept->setObjectName(QStringLiteral("ChkAccept"));
    ChkAccept->move(86, 425);
    connect(ChkAccept, &QCheckBox::clicked, this, &TFrameLicense::ApplyAcceptRule);
}

void TFrameLicense::InitPage() {
    SetBackground("ImgFrBgLicense");
    SetAccessibleText(ChkAccept, ClassName(), tr("I accept the terms of the licence agreement"));
    licenceText_.clear();
    QFile file(LicenceFilePath());
    if (!LicenceFilePath().isEmpty() && file.open(QIODevice::ReadOnly))
        licenceText_ = decodeLicence(file.readAll());
    TFrameBase::InitPage();
}

void TFrameLicense::CreateTextBox() {
    REdtLicense = new QTextEdit(licencePlace_);
    REdtLicense->setObjectName(QStringLiteral("REdtLicenseText"));
    REdtLicense->setGeometry(licencePlace_->rect());
    REdtLicense->setReadOnly(true);
    REdtLicense->setAcceptRichText(false);
    REdtLicense->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long lines wrap at the box's width (at any character when a word is longer than that), so
    // the text reads without sideways scrolling under any font.
    REdtLicense->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    REdtLicense->setLineWrapMode(QTextEdit::WidgetWidth);
    REdtLicense->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    REdtLicense->setTabChangesFocus(true); // read-only: Tab moves on to the accept box
    REdtLicense->setPlainText(licenceText_);
    SetAccessibleText(licencePlace_, ClassName(), tr("Licence agreement"));
    REdtLicense->setAccessibleName(licencePlace_->accessibleName());
    QWidget::setTabOrder(licencePlace_, REdtLicense);
    QWidget::setTabOrder(REdtLicense, ChkAccept);
    ChkAccept->adjustSize();
}

bool TFrameLicense::EnterPage(TFrameBase* from, PageDirection direction) {
    if (!REdtLicense)
        CreateTextBox();
    return TFrameBase::EnterPage(from, direction);
}

void TFrameLicense::PageShown(TFrameBase* from, PageDirection direction) {
    ApplyAcceptRule();
    FocusIfPossible(REdtLicense);
    TFrameBase::PageShown(from, direction);
}

void TFrameLicense::ApplyAcceptRule() {
    Host().PlaceButton(MainButton::BtnNext, -1, ChkAccept->isChecked(), true);
}
