#include "wizard/uformprogress.h"

#include "protocol/dispatch/configsession.h"
#include "settings/udebug.h"
#include "skin/picturescale.h"
#include "wizard/skinning.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

// Places over the background picture (its drawn trough and the free areas beside the spinner).
constexpr QPoint kStepAt(10, 11);
constexpr QPoint kTitleAt(66, 6);
constexpr QPoint kMeterAt(72, 50);
constexpr QSize kMeterDesignSize(131, 18);
constexpr int kMeterFullWidth = 130;
constexpr int kSpinnerPictures = 8;

TSkinImage* AddPicture(QWidget* parent, const char* name, QPoint at) {
    auto* image = new TSkinImage(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->move(at);
    return image;
}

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

void TFormProgress::ShowAnimation(const SessionProgress& progress) {
    ImgStep->SetPicture(QStringLiteral("ImgStep%1").arg(progress.ticks % kSpinnerPictures + 1));
    ImgMeter->resize(qRound(progress.fraction * kMeterFullWidth), ImgMeter->height());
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
