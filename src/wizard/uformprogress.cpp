#include "wizard/uformprogress.h"

#include "protocol/dispatch/configsession.h"
#include "settings/udebug.h"
#include "skin/picturescale.h"
#include "wizard/skinning.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// Places over the background picture (its drawn trough and the free areas beside the spinner).
constexpr QPoint kStepAt(10, 11);
constexpr QPoint kTitleAt(66, 6);
constexpr QPoint kMeterAt(72, 50);
constexpr QSize kMeterDesignSize(131, 18);
constexpr int kMeterFullWidth = 130;
constexpr int kSpinnerPictures = 8;
// The time left sits under the picture, its left edge in line with the meter's.
constexpr int kTimeLeftPixelSize = 12;
// Over the picture's bottom edge, which its larger scale draws a little higher.
constexpr int kStripOverlap = 2;

TSkinImage* AddPicture(QWidget* parent, const char* name, QPoint at) {
    auto* image = new TSkinImage(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->move(at);
    return image;
}

// A strip that continues the picture above it: its frame down the sides and along the bottom,
// its body in between, over the picture's own bottom edge so that the two read as one panel. The
// colours are read from the picture when it is drawn, at the scale it is drawn at.
class FrameStrip final : public QWidget {
public:
    FrameStrip(QWidget* parent, const TSkinImage* picture) : QWidget(parent), picture_(picture) {}

protected:
    // The picture's frame is one device pixel wide at any scale.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const qreal line = 1 / devicePixelRatioF();
        const QRectF all(rect());
        const int height = picture_->height();
        painter.fillRect(all, Colour({0, height / 2}, palette().color(QPalette::Shadow)));
        painter.fillRect(all.adjusted(line, 0, -line, -line),
                         Colour({4, height - 4}, palette().color(QPalette::Base)));
    }

private:
    // The picture's pixel at a logical place; `fallback` without a picture.
    QColor Colour(QPoint at, const QColor& fallback) const {
        const QImage& image = picture_->Image();
        const QPoint device = at * image.devicePixelRatio();
        return image.valid(device) ? image.pixelColor(device) : fallback;
    }

    const TSkinImage* picture_;
};

} // namespace

TFormProgress::TFormProgress(TConfigSession& session, QWidget* mainWindow)
    : TSkinDialog(QStringLiteral("FormProgress"), mainWindow), session_(session), mainWindow_(mainWindow) {
    SetBackground("ImgBgProgress", QSize(262, 76));
    ImgStep = AddPicture(this, "ImgStep", kStepAt);
    ImgStep->SetPicture(QStringLiteral("ImgStep1"), true);
    ImgTitle = AddPicture(this, "ImgTitle", kTitleAt);
    ImgTitle->hide();
    ImgMeter = AddPicture(this, "ImgMeter", kMeterAt);
    ImgMeter->SetPicture(QStringLiteral("ImgMeter"));
    ImgMeter->resize(0, ImgMeter->Image().isNull() ? kMeterDesignSize.height()
                                                   : LogicalSize(ImgMeter->Image()).height());
    AddTimeLeftStrip();
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Please wait"));
    ApplySettings();
    connect(&session, &TConfigSession::Started, this, &TFormProgress::RunStarted);
    connect(&session, &TConfigSession::Progressed, this, [this](const SessionProgress& progress) {
        if (running_)
            ShowAnimation(progress);
    });
    connect(&session, &TConfigSession::Finished, this, &TFormProgress::RunEnded);
}

QString TFormProgress::TitleFor(SessionStep first) {
    switch (first) {
    case SessionStep::Login:
        return QStringLiteral("ImgProgTitle1");
    case SessionStep::Configure:
    case SessionStep::WaitForWPS:
    case SessionStep::Relogin:
        return QStringLiteral("ImgProgTitle2");
    case SessionStep::Discover:
        return QStringLiteral("ImgProgAPTitle1");
    default:
        return {};
    }
}

void TFormProgress::ChooseTitle(SessionStep first) {
    const QString title = TitleFor(first);
    if (title.isEmpty())
        return;
    ImgTitle->SetPicture(title, true);
    ImgTitle->show();
}

// The dialog grows by a strip under its picture, drawn in the picture's own colours; the words
// take the skin's ink, whatever the desktop's theme.
void TFormProgress::AddTimeLeftStrip() {
    const QSize picture = size();
    setFixedSize(picture.width(), picture.height() + kTimeLeftStrip);
    auto* strip = new FrameStrip(this, ImgBG);
    strip->setGeometry(0, picture.height() - kStripOverlap, picture.width(), kTimeLeftStrip + kStripOverlap);
    LbTimeLeft = new QLabel(strip);
    LbTimeLeft->setObjectName(QStringLiteral("LbTimeLeft"));
    LbTimeLeft->setGeometry(kMeterAt.x(), kStripOverlap, picture.width() - kMeterAt.x() - 2,
                            kTimeLeftStrip - 2);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kTimeLeftPixelSize);
    LbTimeLeft->setFont(font);
    LbTimeLeft->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LbTimeLeft->setAccessibleName(tr("Time left"));
}

QString TFormProgress::TimeLeftText(int secondsLeft) {
    if (secondsLeft < 10)
        return tr("Less than 10 seconds left");
    if (secondsLeft < 60 || secondsLeft % 60 != 0)
        return tr("About %n seconds left", nullptr, secondsLeft);
    if (secondsLeft == 60)
        return tr("About 1 minute left");
    return tr("About %n minutes left", nullptr, secondsLeft / 60);
}

void TFormProgress::ShowAnimation(const SessionProgress& progress) {
    ImgStep->SetPicture(QStringLiteral("ImgStep%1").arg(progress.ticks % kSpinnerPictures + 1));
    ImgMeter->resize(qRound(progress.fraction * kMeterFullWidth), ImgMeter->height());
    ShowTimeLeft(LbTimeLeft, progress.secondsLeft);
}

void TFormProgress::ShowTimeLeft(QLabel* label, int secondsLeft, bool running) {
    const QString timeLeft = running ? TimeLeftText(secondsLeft) : QString();
    if (timeLeft == label->text())
        return;
    label->setText(timeLeft);
    label->setAccessibleDescription(timeLeft);
    if (running)
        LogPrint("Progress: about %d s left", secondsLeft);
}

void TFormProgress::RunStarted(SessionStep first) {
    ChooseTitle(first);
    ShowAnimation(session_.Progress());
    CentreOver(this, mainWindow_);
    running_ = true;
    show();
    raise();
    activateWindow();
}

void TFormProgress::RunEnded() {
    running_ = false;
    hide();
    LbTimeLeft->clear(); // the next run's first estimate is shown and logged afresh
}

void TFormProgress::reject() {
    // Esc: the run ends only through its outcome.
    if (!running_)
        TSkinDialog::reject();
}

void TFormProgress::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        event->accept();
        return;
    }
    TSkinDialog::keyPressEvent(event);
}

void TFormProgress::closeEvent(QCloseEvent* event) {
    if (running_) {
        LogPrint("TFormProgress: close request ignored while the task runs");
        event->ignore();
        return;
    }
    TSkinDialog::closeEvent(event);
}
