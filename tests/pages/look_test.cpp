// The pages as a person sees them on a desktop that is not ours: a dark theme must not reach the
// controls on the artwork, a wider font must not cut the survey list or the licence, and every
// skinned button shows keyboard focus with enough contrast.
#include "pages/uframecreateprof.h"
#include "pages/uframeinternet.h"
#include "pages/uframelinkstatus.h"
#include "pages/uframewnlist.h"
#include "reviewwindow.h"
#include "settings/appsettings.h"
#include "settings/records.h"
#include "skin/centeredit.h"
#include "skin/uframeipedit.h"
#include "testpictures.h"
#include "wizard_fixture.h"

#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <functional>
#include <map>

namespace {

// A dark desktop as the GTK platform theme or a dark Fusion set-up gives it: the application
// palette and the per-class palettes the platform theme sets for edits, lists and combo boxes.
QPalette darkPalette() {
    QPalette dark;
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::Window, 0x2B2B2B},
        {QPalette::WindowText, 0xE6E6E6},
        {QPalette::Base, 0x1E1E1E},
        {QPalette::AlternateBase, 0x262626},
        {QPalette::Text, 0xF0F0F0},
        {QPalette::Button, 0x353535},
        {QPalette::ButtonText, 0xF0F0F0},
        {QPalette::Highlight, 0x3D7AD6},
        {QPalette::HighlightedText, 0xFFFFFF},
        {QPalette::Light, 0x505050},
        {QPalette::Midlight, 0x404040},
        {QPalette::Mid, 0x303030},
        {QPalette::Dark, 0x202020},
        {QPalette::Shadow, 0x000000},
        {QPalette::PlaceholderText, 0x909090},
        {QPalette::ToolTipBase, 0x202020},
        {QPalette::ToolTipText, 0xEEEEEE},
        {QPalette::Link, 0x6AB0FF},
        {QPalette::BrightText, 0xFFFFFF},
        {QPalette::LinkVisited, 0xB08AFF},
    };
    for (const auto& [role, colour] : roles)
        dark.setColor(role, QColor::fromRgb(colour));
    return dark;
}

// Puts the dark desktop in place for the life of the object, then the one before it.
class DarkDesktop {
public:
    DarkDesktop() : palette_(QApplication::palette()), style_(QApplication::style()->name()) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        const QPalette dark = darkPalette();
        QApplication::setPalette(dark);
        for (const char* widgetClass : {"QLineEdit", "QTextEdit", "QAbstractItemView", "QComboBox", "QLabel"})
            QApplication::setPalette(dark, widgetClass);
    }
    ~DarkDesktop() {
        QApplication::setStyle(QStyleFactory::create(style_));
        QApplication::setPalette(palette_);
        for (const char* widgetClass : {"QLineEdit", "QTextEdit", "QAbstractItemView", "QComboBox", "QLabel"})
            QApplication::setPalette(palette_, widgetClass);
    }

private:
    QPalette palette_;
    QString style_;
};

// Pictures that show windows which follow the desktop: message boxes over a page, the plain WPS
// messages and WEP level question, the protocol console.
bool followsTheDesktop(const QString& file) {
    static const QStringList names{
        "TFrameInternet_badGateway", "TFrameHProfSSID_noSSID", "TFrameAPWEPA_shortKey", "TFormMsgAdapterWPS",
        "TFormMsgRouterWPS",         "TFormWEPLevel",          "TFormUDPConsole"};
    return names.contains(QFileInfo(file).completeBaseName());
}

// The quality meter of the link status page shows a random offset of the signal.
void blankLinkMeters(QImage& picture) {
    QPainter painter(&picture);
    for (const QRect& meter : {QRect(260, 428, 87, 15), QRect(453, 428, 87, 15)})
        painter.fillRect(meter, Qt::black);
}

// Pages and dialogs rendered by page-review: the same under the dark desktop as under the default.
TEST(DarkDesktopLook, PagesAndSkinnedDialogsAreTheSamePictures) {
    QTemporaryDir light, dark;
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0); // a caret that does not blink is in both pictures or in neither
    // each rendering makes its own run values, so both start from the same state
    const ReviewResult plain = RenderReview(QDir(light.path()));
    ASSERT_TRUE(plain.problems.isEmpty()) << plain.problems.join(u'\n').toStdString();
    {
        DarkDesktop desktop;
        const ReviewResult themed = RenderReview(QDir(dark.path()));
        ASSERT_EQ(themed.written.size(), plain.written.size());
    }
    QApplication::setCursorFlashTime(flashTime);
    QStringList differing;
    int compared = 0;
    for (const QString& written : plain.written) {
        const QString file = QFileInfo(written).fileName(); // the dialogs' come with their folder
        if (followsTheDesktop(file))
            continue;
        QImage a = QImage(QDir(light.path()).filePath(file)).convertToFormat(QImage::Format_RGB32);
        QImage b = QImage(QDir(dark.path()).filePath(file)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(a.isNull()) << file.toStdString();
        if (file.startsWith(u"TFrameLinkStatus"))
            for (QImage* picture : {&a, &b})
                blankLinkMeters(*picture);
        if (a != b)
            differing << file;
        ++compared;
    }
    EXPECT_GT(compared, 40);
    EXPECT_TRUE(differing.isEmpty()) << "changed by the dark desktop: "
                                     << differing.join(u", ").toStdString();
}

// ---- Contrast, measured from the pixels ---------------------------------------------------------

// The text's contrast against its own background in `area`: the background is the area's most
// common colour, the text the pixel that stands out from it most.
double textContrast(const QImage& shot, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y) & RGB_MASK];
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first;
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, ContrastRatio(colour, background));
    return best;
}

QRect inWindow(const QWidget* widget, const QWidget* window, const QRect& local) {
    return local.translated(widget->mapTo(window, QPoint(0, 0)));
}

class DarkDesktopPages : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        const QString licence = folder.filePath(QStringLiteral("EULA.txt"));
        QFile file(licence);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("LICENCE AGREEMENT\n\nBy using the software you agree to the terms below.\n");
        file.close();
        WritableAppSettings().EULAPath = licence;
        desktop = std::make_unique<DarkDesktop>();
        openWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        WizardFixture::TearDown();
        desktop.reset();
        WritableAppSettings().EULAPath.clear();
    }
    QImage shot() { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void show(TFrameBase* page) {
        window->ShowPage(nullptr, PageDirection::Back);
        ASSERT_TRUE(window->ShowPage(page, PageDirection::Forward));
    }

    std::unique_ptr<DarkDesktop> desktop;
};

TEST_F(DarkDesktopPages, TextOnTheArtworkKeepsItsContrast) {
    window->EnsureAllPages();
    struct Measured {
        const char* what;
        QRect area;
        QImage picture;
    };
    std::vector<Measured> measured;

    show(window->FrameLicense1);
    QTextEdit* licence = window->FrameLicense1->REdtLicense;
    measured.push_back(
        {"licence text", inWindow(licence->viewport(), window.get(), licence->viewport()->rect()), shot()});

    show(window->FrameLinkStatus1);
    window->FrameLinkStatus1->UpdateStatus({1, 73, QStringLiteral("HomeNet")});
    QLabel* name = window->FrameLinkStatus1->LbSSID;
    measured.push_back({"connected network's name", inWindow(name, window.get(), name->rect()), shot()});

    auto* survey = qobject_cast<TFrameWNList*>(window->FrameWNList1);
    show(survey);
    survey->TimerSurveyTimer(); // the survey ends with nothing found
    survey->ShowSites(
        {{QStringLiteral("HomeNet"), 0, 6, 82, 2, 0}, {QStringLiteral("Cafe"), 1, 149, 40, 0, 0}});
    survey->LvSite->clearSelection();
    QWidget* rows = survey->LvSite->viewport();
    measured.push_back({"survey list", inWindow(rows, window.get(), QRect(0, 0, rows->width(), 40)), shot()});

    run.WirelessProfile.LanType = 0;
    run.WirelessProfile.LanIP = QStringLiteral("192.168.1.50");
    show(window->FrameCreateProf1);
    TFrameInternet* internet = window->FrameCreateProf1->FrameInternet1;
    QWidget* octet = internet->IPEditIP->Field(0);
    measured.push_back(
        {"address field", inWindow(octet, window.get(), octet->rect().adjusted(2, 2, -2, -2)), shot()});

    for (const Measured& m : measured) {
        SCOPED_TRACE(m.what);
        EXPECT_GE(textContrast(m.picture, m.area), 4.5);
    }
}

// A radio button and a check box: checked and unchecked differ by a mark of at least 3:1.
TEST_F(DarkDesktopPages, CheckedAndUncheckedAreToldApart) {
    window->EnsureAllPages();
    const auto markedPixels = [&](QWidget* control, const std::function<void()>& off,
                                  const std::function<void()>& on) {
        const QRect area = inWindow(control, window.get(), control->rect());
        off();
        const QImage unchecked = shot().copy(area);
        on();
        const QImage checked = shot().copy(area);
        int marked = 0;
        for (int y = 0; y < checked.height(); ++y)
            for (int x = 0; x < checked.width(); ++x)
                marked += ContrastRatio(unchecked.pixel(x, y), checked.pixel(x, y)) >= 3.0;
        return marked;
    };
    show(window->FrameCreateProf1);
    TFrameInternet* internet = window->FrameCreateProf1->FrameInternet1;
    EXPECT_GE(markedPixels(
                  internet->RBtnDHCP, [&] { internet->RBtnStaticIP->setChecked(true); },
                  [&] { internet->RBtnDHCP->setChecked(true); }),
              6)
        << "radio button";
    show(window->FrameLicense1);
    QCheckBox* accept = window->FrameLicense1->ChkAccept;
    EXPECT_GE(markedPixels(
                  accept, [&] { accept->setChecked(false); }, [&] { accept->setChecked(true); }),
              6)
        << "check box";
}

// Every skinned button that can take the focus on every page: its ring against the colours around
// it, taken from the page as drawn without focus (2 pixels either side of the outline).
TEST_F(DarkDesktopPages, FocusRingStandsOutOnEveryPage) {
    window->EnsureAllPages();
    double worst = 21;
    QString worstButton;
    int rings = 0;
    for (TFrameBase* page : window->Pages()) {
        show(page);
        for (TTrifaceBtn* button : window->findChildren<TTrifaceBtn*>()) {
            if (!button->isVisible() || !button->isEnabled() || button->Shape().isEmpty())
                continue;
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            const QImage before = shot();
            button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(button->hasFocus()) << button->objectName().toStdString();
            const QImage after = shot();
            const QPoint origin = button->mapTo(window.get(), QPoint(0, 0));
            const QRegion shape = button->Shape().translated(origin);
            QRegion around = shape;
            for (int step = 0; step < 2; ++step)
                around = around.united(around.translated(1, 0))
                             .united(around.translated(-1, 0))
                             .united(around.translated(0, 1))
                             .united(around.translated(0, -1));
            const QRegion ink = button->FocusRingInk().translated(origin);
            ASSERT_FALSE(ink.isEmpty());
            for (const QRect& run : ink)
                for (int x = run.left(); x <= run.right(); ++x)
                    ASSERT_EQ(after.pixel(x, run.top()) & RGB_MASK, kFocusRingInk);
            for (const QRect& run : around.subtracted(shape))
                for (int x = run.left(); x <= run.right(); ++x) {
                    if (!before.rect().contains(x, run.top()))
                        continue;
                    const double ratio = ContrastRatio(kFocusRingInk, before.pixel(x, run.top()));
                    if (ratio < worst) {
                        worst = ratio;
                        worstButton = page->ClassName() + u'/' + button->objectName();
                    }
                }
            ++rings;
        }
    }
    std::printf("focus ring: lowest contrast against its surroundings %.2f:1, %s (%d rings)\n", worst,
                qPrintable(worstButton), rings);
    EXPECT_GT(rings, 20);
    EXPECT_GE(worst, 3.0) << worstButton.toStdString();
}

// ---- A wider desktop font -----------------------------------------------------------------------

class WideFont : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        font_ = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    }
    void TearDown() override {
        WizardFixture::TearDown();
        QApplication::setFont(font_);
    }
    QFont font_;
};

TEST_F(WideFont, SurveyColumnsFitTheirTextAndTheList) {
    openWindow();
    window->EnsureAllPages();
    auto* survey = qobject_cast<TFrameWNList*>(window->FrameWNList1);
    window->ShowPage(survey, PageDirection::Forward);
    survey->TimerSurveyTimer();
    QList<SiteRecord> sites;
    for (int i = 0; i < 9; ++i) // more than the list shows: the scroll bar takes its room
        sites << SiteRecord{QStringLiteral("Neighbour-%1").arg(i), 2, 149, 100, 2, 0};
    sites << SiteRecord{QStringLiteral("Open"), 0, 11, 7, 0, 0}
          << SiteRecord{QStringLiteral("Old"), 1, 36, 50, 1, 0};

    for (int pointSize : {10, 13}) {
        SCOPED_TRACE(pointSize);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), pointSize));
        survey->ShowSites(sites);
        QTableWidget* list = survey->LvSite;
        const QFontMetrics metrics(list->font());
        // the room an item view leaves for a cell's text: the text margin each side and the grid line
        const int margins =
            2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 1;
        int total = 0;
        for (int column = 0; column < list->columnCount(); ++column) {
            total += list->columnWidth(column);
            if (column == 0)
                continue;
            for (int row = 0; row < list->rowCount(); ++row) {
                const QString text = list->item(row, column)->text();
                EXPECT_LE(metrics.horizontalAdvance(text) + margins, list->columnWidth(column))
                    << "column " << column << ": " << text.toStdString();
            }
        }
        EXPECT_LE(total, list->viewport()->width());
        EXPECT_GE(total, list->viewport()->width() - 1) << "the SSID column takes what is left";
        EXPECT_GT(list->columnWidth(0), 100);
    }
}

TEST_F(WideFont, LicenceWrapsLongLines) {
    const QString licence = folder.filePath(QStringLiteral("EULA.txt"));
    QFile file(licence);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "1. " +
        QByteArray("The software is licensed, not sold, to you for use with the adapter only. ").repeated(6) +
        "\n2. " + QByteArray(200, 'x') + "\n");
    file.close();
    WritableAppSettings().EULAPath = licence;
    openWindow();
    window->EnsureAllPages();
    ASSERT_TRUE(window->ShowPage(window->FrameLicense1, PageDirection::Forward));
    QTextEdit* box = window->FrameLicense1->REdtLicense;
    box->grab(); // lays the text out
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways to";
    EXPECT_LE(box->document()->size().width(), box->viewport()->width() + 1);
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().size() > 100) {
            EXPECT_GT(block.layout()->lineCount(), 1) << block.text().left(20).toStdString();
        }
    }
    WritableAppSettings().EULAPath.clear();
}

} // namespace
