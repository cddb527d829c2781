/*
 * Checks LocalizeForm and ApplyLayout, which set a form's captions, then positions and visibility,
 * from ini sections named after the form, plus two widget helpers. The fixture builds "FormMain"
 * with one widget of each caption kind and a page marked by SetOwnsComponents. The form's own
 * sections then skip that page's controls, which take sections named FormMain_FrameWelcome1_...
 * instead.
 */
#include "settings/inifile.h"
#include "settings/uutility.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// The object name is the key the ini uses. setText is called only when T has it, so QTreeWidget
// and plain QWidget skip that step.
template <typename T> T* make(QWidget* parent, const char* name, const QString& text = {}) {
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    if constexpr (requires { widget->setText(text); })
        widget->setText(text);
    return widget;
}

// A form with a nested page that owns its own controls, like a page placed on the main window.
class LayoutFixture : public ::testing::Test {
protected:
    // Every widget is parented to form, which frees them when the fixture is destroyed.
    void SetUp() override {
        form.setObjectName(QStringLiteral("FormMain"));
        form.setWindowTitle(QStringLiteral("design title"));
        label = make<QLabel>(&form, "LbTitle", QStringLiteral("design"));
        check = make<QCheckBox>(&form, "ChkAccept", QStringLiteral("design"));
        push = make<QPushButton>(&form, "BtnHelp", QStringLiteral("design"));
        group = new QGroupBox(QStringLiteral("design"), &form);
        group->setObjectName(QStringLiteral("GrpMode"));
        radio = make<QRadioButton>(group, "RBtnDHCP", QStringLiteral("design"));
        list = make<QTreeWidget>(&form, "LvSite");
        list->setHeaderLabels({QStringLiteral("SSID"), QStringLiteral("GHz")});
        action = new QAction(QStringLiteral("design"), &form);
        action->setObjectName(QStringLiteral("MnuAbout"));
        page = make<QWidget>(&form, "FrameWelcome1");
        // The page is marked as owning its controls before they are added to it.
        SetOwnsComponents(page);
        pageLabel = make<QLabel>(page, "LbWelcome", QStringLiteral("page design"));
        pageLabel->setGeometry(1, 2, 30, 40);
    }

    IniFile ini(const QByteArray& content) {
        QFile file(dir.filePath(QStringLiteral("Setup.ini")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return IniFile(file.fileName());
    }

    QTemporaryDir dir;
    QWidget form;
    QLabel* label;
    QCheckBox* check;
    QPushButton* push;
    QGroupBox* group;
    QRadioButton* radio;
    QTreeWidget* list;
    QAction* action;
    QWidget* page;
    QLabel* pageLabel;
};

// The key named like the form sets the window title, and LvSite_Col1 sets header column 1, the
// second. LbWelcome in the form's section is ignored because the page owns that label.
TEST_F(LayoutFixture, LocalizeFormSetsEveryCaptionKind) {
    const IniFile file =
        ini("[FormMain]\nFormMain=Adapter Setup\nLbTitle=Title\nChkAccept=I accept\nBtnHelp=Help\n"
            "GrpMode=Mode\nRBtnDHCP=Automatic\nLvSite_Col1=Band\nMnuAbout=About\n"
            "LbWelcome=not this form's control\n");
    LocalizeForm(&form, QStringLiteral("FormMain"), file);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Adapter Setup"));
    EXPECT_EQ(label->text(), QStringLiteral("Title"));
    EXPECT_EQ(check->text(), QStringLiteral("I accept"));
    EXPECT_EQ(push->text(), QStringLiteral("Help"));
    EXPECT_EQ(group->title(), QStringLiteral(" Mode "));
    EXPECT_EQ(radio->text(), QStringLiteral("Automatic"));
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("SSID")); // missing key keeps design text
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Band"));
    EXPECT_EQ(action->text(), QStringLiteral("About"));
    EXPECT_EQ(pageLabel->text(), QStringLiteral("page design")) << "the page owns its controls";
}

TEST_F(LayoutFixture, GroupBoxPadding) {
    const struct {
        const char* value;
        const char* title;
    } cases[] = {{"Mode", " Mode "}, {" Mode", " Mode "}, {"Mode ", " Mode "}, {"", ""}};
    for (const auto& c : cases) {
        const IniFile file = ini(QByteArray("[FormMain]\nGrpMode=") + c.value + "\n");
        LocalizeForm(&form, QStringLiteral("FormMain"), file);
        EXPECT_EQ(group->title(), QString::fromLatin1(c.title)) << c.value;
    }
}

// Four values in CtrlPos set the full geometry, while two values only move the control (blanks
// around them are ignored). Visible=0 hides widgets and actions alike. The nested
// FormMain_FrameWelcome1_ sections reach the page's label, and the untouched radio stays shown.
TEST_F(LayoutFixture, ApplyLayoutPositionsAndVisibilityWithNestedSections) {
    label->setGeometry(5, 5, 50, 20);
    push->setGeometry(7, 8, 60, 25);
    const IniFile file = ini("[FormMain_CtrlPos]\nLbTitle=10,20,100,24\nBtnHelp= 30,40 \n"
                             "[FormMain_Visible]\nChkAccept=0\nMnuAbout=0\n"
                             "[FormMain_FrameWelcome1_CtrlPos]\nLbWelcome=3,4\n"
                             "[FormMain_FrameWelcome1_Visible]\nLbWelcome=0\n");
    ApplyLayout(&form, QStringLiteral("FormMain"), file);
    EXPECT_EQ(label->geometry(), QRect(10, 20, 100, 24));
    EXPECT_EQ(push->geometry(), QRect(30, 40, 60, 25)) << "two values move without resizing";
    EXPECT_TRUE(check->isHidden());
    EXPECT_FALSE(action->isVisible());
    EXPECT_EQ(pageLabel->geometry(), QRect(3, 4, 30, 40));
    EXPECT_TRUE(pageLabel->isHidden());
    EXPECT_FALSE(radio->isHidden());
}

TEST(WidgetHelpers, SelectComboByData) {
    QComboBox combo;
    combo.addItem(QStringLiteral("a"), 4);
    combo.addItem(QStringLiteral("b"), 5);
    combo.addItem(QStringLiteral("c"), 5);
    // The first item with matching data is chosen, index 1, not 2. When nothing matches, it
    // returns false and leaves the selection as it was.
    EXPECT_TRUE(SelectComboByData(&combo, 5));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_FALSE(SelectComboByData(&combo, 9));
    EXPECT_EQ(combo.currentIndex(), 1);
}

// Focus is set only when the window is showing and the widget enabled. Otherwise, and for nullptr,
// the call does nothing.
TEST(WidgetHelpers, FocusIfPossibleOnlyWhenShowingAndEnabled) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* disabled = new QLineEdit(&window);
    disabled->setEnabled(false);
    FocusIfPossible(edit); // window not shown: nothing happens, nothing breaks
    EXPECT_FALSE(edit->hasFocus());
    window.show();
    window.activateWindow();
    FocusIfPossible(disabled);
    EXPECT_NE(QApplication::focusWidget(), disabled);
    FocusIfPossible(edit);
    EXPECT_EQ(window.focusWidget(), edit);
    FocusIfPossible(nullptr);
}

} // namespace
