#include "pages/uframelicense.h"

#include "settings/appsettings.h"
#include "settings/runvalues.h"
#include "settings/uutility.h"
#include "wizard/skinning.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QPainter>
#include <QStringDecoder>
#include <QTextEdit>

namespace {

constexpr QRect kLicencePlace(79, 247, 612, 171);
constexpr int kLinkHeight = 20;

// A link in the skin's link colour; the window's focus ring marks it when focused.
class TTextLink final : public QAbstractButton {
public:
    explicit TTextLink(QWidget* parent) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
    }

    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 8, kLinkHeight}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Link));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

// Licence files are plain text in UTF-8 or, from older discs, in the Windows code page.
QString decodeLicence(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("windows-1252");
    return windows.isValid() ? QString(windows.decode(bytes)) : QString::fromLatin1(bytes);
}

QString readLicence(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return decodeLicence(file.readAll());
}
} // namespace

TFrameLicense::TFrameLicense(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent) {
    // The text box's place; the box itself is made when the page is first shown, since a text
    // document loads the font database, which the Welcome page does not need.
    licencePlace_ = new QWidget(this);
    licencePlace_->setObjectName(QStringLiteral("REdtLicense"));
    licencePlace_->setGeometry(kLicencePlace);
    // The background carries the box's words; the INI may still give it a caption.
    ChkAccept = new QCheckBox(this);
    ChkAccept->setObjectName(QStringLiteral("ChkAccept"));
    ChkAccept->move(86, 425);
    connect(ChkAccept, &QCheckBox::clicked, this, &TFrameLicense::ApplyAcceptRule);
    BtnEnglish = new TTextLink(this);
    BtnEnglish->setObjectName(QStringLiteral("BtnEnglish"));
    BtnEnglish->hide();
    connect(BtnEnglish, &QAbstractButton::clicked, this, [this] { ShowText(!englishShown_); });
}

void TFrameLicense::InitPage() {
    SetBackground("ImgFrBgLicense");
    SetAccessibleText(ChkAccept, ClassName(), tr("I accept the terms of the license agreement"));
    const QString path = LicenceFilePath();
    licenceText_ = readLicence(path);
    englishText_ = path == AppSettings.EULAPath ? QString() : readLicence(AppSettings.EULAPath);
    englishShown_ = false;
    TFrameBase::InitPage();
}

void TFrameLicense::CreateTextBox() {
    REdtLicense = new QTextEdit(licencePlace_);
    REdtLicense->setObjectName(QStringLiteral("REdtLicenseText"));
    // Beside a translation the box leaves its last line to the English text's link.
    const bool offerEnglish = !englishText_.isEmpty();
    REdtLicense->setGeometry(licencePlace_->rect().adjusted(0, 0, 0, offerEnglish ? -kLinkHeight - 2 : 0));
    REdtLicense->setReadOnly(true);
    REdtLicense->setAcceptRichText(false);
    REdtLicense->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long lines wrap at the box's width (at any character when a word is longer than that), so
    // the text reads without sideways scrolling under any font.
    REdtLicense->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    REdtLicense->setLineWrapMode(QTextEdit::WidgetWidth);
    REdtLicense->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    REdtLicense->setTabChangesFocus(true); // read-only: Tab moves on to the accept box
    SetAccessibleText(licencePlace_, ClassName(), tr("License agreement"));
    REdtLicense->setAccessibleName(licencePlace_->accessibleName());
    ShowText(false);
    BtnEnglish->setVisible(offerEnglish);
    BtnEnglish->setAccessibleDescription(
        tr("The English license is the binding one; the translation is for your information."));
    QWidget::setTabOrder(licencePlace_, REdtLicense);
    QWidget::setTabOrder(REdtLicense, BtnEnglish);
    QWidget::setTabOrder(BtnEnglish, ChkAccept);
    ChkAccept->adjustSize();
}

void TFrameLicense::ShowText(bool english) {
    englishShown_ = english;
    REdtLicense->setPlainText(english ? englishText_ : licenceText_);
    BtnEnglish->setText(english ? tr("Show the translation") : tr("Show the English license"));
    BtnEnglish->setAccessibleName(BtnEnglish->text());
    const QSize size = BtnEnglish->sizeHint();
    const QRect place = licencePlace_->geometry();
    BtnEnglish->setGeometry(
        QRect(place.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height()), size));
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
