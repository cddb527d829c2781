/*
 * Tests TCenterEdit's text placement and TFrameIPEdit, the four-field address editor: its static
 * octet rules, setting and reading addresses, the disabled palette, and keyboard behaviour. The
 * typing tests run in a real shown window with a second line edit, so focus can leave the frame.
 * Helpers read the four field texts into an array and join them with '|', so a whole row compares
 * as one string. Each key test fills the fields, focuses one with a chosen caret, sends key clicks
 * to whatever widget has focus, then checks the texts, the focused field and the caret.
 */
#include "skin/centeredit.h"
#include "skin/uframeipedit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using Fields = std::array<QString, 4>;

// Reads fields 0 to 3 in order, so the array matches the address left to right.
Fields fieldsOf(const TFrameIPEdit& edit) {
    return {edit.Field(0)->text(), edit.Field(1)->text(), edit.Field(2)->text(), edit.Field(3)->text()};
}

std::string show(const Fields& fields) {
    return QStringList(fields.begin(), fields.end()).join('|').toStdString();
}

// Renders the edit into an image, finds the leftmost and rightmost dark pixels (grey below 100),
// and expects their midpoint within 3 pixels of the 100-wide edit's centre.
TEST(CenterEdit, ShortTextSitsInTheMiddle) {
    TCenterEdit edit;
    edit.resize(100, 22);
    edit.setText("1");
    QImage shot(edit.size(), QImage::Format_RGB32);
    edit.render(&shot);
    int left = shot.width(), right = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "the digit was drawn";
    EXPECT_NEAR((left + right) / 2.0, 50, 3);
}

// Values above 255 clamp to 255, other characters are dropped ("1a2" gives 12), leading zeros stay
// in the text, and an overlong run of digits gives 0 with empty text.
TEST(FrameIPEdit, OctetValueAndTextRules) {
    struct Case {
        const char* text;
        int value;
        const char* cleaned;
    };
    for (const Case& c : {Case{"", 0, ""}, Case{"7", 7, "7"}, Case{"007", 7, "007"}, Case{"255", 255, "255"},
                          Case{"256", 255, "255"}, Case{"999", 255, "255"}, Case{"1a2", 12, "12"},
                          Case{"abc", 0, ""}, Case{"99999999999", 0, ""}}) {
        EXPECT_EQ(TFrameIPEdit::OctetValue(c.text), c.value) << c.text;
        EXPECT_EQ(TFrameIPEdit::CleanOctetText(c.text), c.cleaned) << c.text;
    }
}

// Missing parts leave fields empty, extra parts are dropped, and GetAddress writes empty fields as
// 0 but returns empty when every field is empty; "0012" is shortened to "012".
TEST(FrameIPEdit, SetAndGetAddress) {
    struct Case {
        const char* address;
        Fields fields;
        const char* got;
    };
    TFrameIPEdit edit;
    for (const Case& c :
         {Case{"10.0.1", {"10", "0", "1", ""}, "10.0.1.0"}, Case{"", {"", "", "", ""}, ""},
          Case{"...", {"", "", "", ""}, ""}, Case{"192.168.001.7", {"192", "168", "001", "7"}, "192.168.1.7"},
          Case{"1.2.3.4.5", {"1", "2", "3", "4"}, "1.2.3.4"},
          Case{"300.1.x.4", {"255", "1", "", "4"}, "255.1.0.4"},
          Case{"0012.5.5.5", {"012", "5", "5", "5"}, "12.5.5.5"}}) {
        edit.SetAddress(c.address);
        EXPECT_EQ(show(fieldsOf(edit)), show(c.fields)) << c.address;
        EXPECT_EQ(edit.GetAddress(), c.got) << c.address;
    }
    // GetOctet counts fields from 1, so 1 is the first and 4 the last, and 0 or 5 give an empty
    // string.
    edit.SetAddress("1.02.3.4");
    EXPECT_EQ(edit.GetOctet(0), "");
    EXPECT_EQ(edit.GetOctet(1), "1");
    EXPECT_EQ(edit.GetOctet(2), "02");
    EXPECT_EQ(edit.GetOctet(4), "4");
    EXPECT_EQ(edit.GetOctet(5), "");
}

// Disabled fields must still use a white base colour.
TEST(FrameIPEdit, SetEnabledKeepsFieldsWhite) {
    TFrameIPEdit edit;
    edit.SetEnabled(false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(edit.Field(i)->isEnabled());
        EXPECT_EQ(edit.Field(i)->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
    }
    edit.SetEnabled(true);
    EXPECT_TRUE(edit.Field(3)->isEnabled());
}

// ---- Typing, in a window with one more control to leave to ----------------------------------

class IPEditWindow : public ::testing::Test {
protected:
    // The window must be shown and active so that setFocus and the key clicks reach the fields;
    // the ASSERT stops the test if activation never comes.
    void SetUp() override {
        window.resize(200, 80);
        edit = new TFrameIPEdit(&window);
        edit->move(10, 10);
        other = new QLineEdit(&window);
        other->setGeometry(10, 40, 100, 20);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void setFields(const Fields& fields) {
        for (int i = 0; i < 4; ++i)
            edit->Field(i)->setText(fields[size_t(i)]);
    }
    // caret -1: at the end; -2: everything selected.
    void focusField(int index, int caret) {
        TCenterEdit* field = edit->Field(index);
        field->setFocus(Qt::OtherFocusReason);
        if (caret == -2)
            field->selectAll();
        else
            field->setCursorPosition(caret < 0 ? int(field->text().size()) : caret);
    }
    // -1 when focus is outside the four fields, for example on the other line edit.
    int focusedField() const {
        for (int i = 0; i < 4; ++i)
            if (QApplication::focusWidget() == edit->Field(i))
                return i;
        return -1;
    }
    // Characters, or <BS>, <LEFT>, <RIGHT>, <SHIFT+LEFT>, <SHIFT+RIGHT>; each to the focused control.
    void type(const QString& keys) {
        static const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named{
            {"BS", {Qt::Key_Backspace, {}}},
            {"LEFT", {Qt::Key_Left, {}}},
            {"RIGHT", {Qt::Key_Right, {}}},
            {"SHIFT+LEFT", {Qt::Key_Left, Qt::ShiftModifier}},
            {"SHIFT+RIGHT", {Qt::Key_Right, Qt::ShiftModifier}}};
        for (int i = 0; i < keys.size(); ++i) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            if (keys[i] == u'<') {
                // A bracketed name is looked up in the table; at throws on an unknown name, and i
                // jumps to the closing '>'.
                const int end = int(keys.indexOf(u'>', i));
                const auto& [key, modifiers] = named.at(keys.mid(i + 1, end - i - 1));
                QTest::keyClick(target, key, modifiers);
                i = end;
            } else {
                QTest::keyClick(target, keys[i].toLatin1());
            }
        }
    }

    QWidget window;
    TFrameIPEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

// before and after are the four texts, field and caret set the starting focus as in focusField,
// and focusAfter is the field expected to hold focus.
struct KeyCase {
    const char* label;
    Fields before;
    int field;
    int caret;
    const char* keys;
    Fields after;
    int focusAfter;
    int caretAfter; // -1: not checked
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.label; }
};

class IPEditKeys : public IPEditWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(IPEditKeys, FollowTheTypingRules) {
    const KeyCase& c = GetParam();
    setFields(c.before);
    focusField(c.field, c.caret);
    type(c.keys);
    EXPECT_EQ(show(fieldsOf(*edit)), show(c.after));
    EXPECT_EQ(focusedField(), c.focusAfter);
    // When checked, the caret must be at caretAfter with no selection left.
    if (c.caretAfter >= 0 && c.focusAfter >= 0) {
        EXPECT_EQ(edit->Field(c.focusAfter)->cursorPosition(), c.caretAfter);
        EXPECT_FALSE(edit->Field(c.focusAfter)->hasSelectedText());
    }
}

const Fields kEmpty{"", "", "", ""};

// "300" clamps to 255 and moves on; a digit in a full field moves on without being typed; a full
// stop moves on only from a non-empty field with the caret at the end and nothing selected, and
// never past the last field; Backspace in an empty field goes to the end of the previous one and
// then edits there; Left at the start and Right at the end cross fields, but not with Shift.
INSTANTIATE_TEST_SUITE_P(
    Rules, IPEditKeys,
    ::testing::Values(
        KeyCase{"third_digit_moves_on", kEmpty, 0, -1, "192", {"192", "", "", ""}, 1, 0},
        KeyCase{"over_255_becomes_255", kEmpty, 0, -1, "300", {"255", "", "", ""}, 1, -1},
        KeyCase{"whole_address", kEmpty, 0, -1, "192.168.1.254", {"192", "168", "1", "254"}, 3, 3},
        KeyCase{"short_octets", kEmpty, 0, -1, "10.0.0.1", {"10", "0", "0", "1"}, 3, 1},
        KeyCase{"full_stop_in_empty_field", kEmpty, 1, -1, ".", kEmpty, 1, -1},
        KeyCase{"full_stop_at_start", {"12", "", "", ""}, 0, 0, ".", {"12", "", "", ""}, 0, 0},
        KeyCase{"full_stop_with_selection", {"12", "", "", ""}, 0, -2, ".", {"12", "", "", ""}, 0, -1},
        KeyCase{"full_stop_in_last_field", {"1", "2", "3", "4"}, 3, -1, ".", {"1", "2", "3", "4"}, 3, 1},
        KeyCase{"third_digit_in_last_field", kEmpty, 3, -1, "255", {"", "", "", "255"}, 3, 3},
        KeyCase{"digit_in_full_field_moves_without_typing",
                {"123", "", "", ""},
                0,
                -1,
                "4",
                {"123", "", "", ""},
                1,
                -1},
        KeyCase{"digit_inside_the_text_stays", {"12", "", "", ""}, 0, 1, "3", {"132", "", "", ""}, 0, 2},
        KeyCase{"digit_over_selection_stays", {"123", "", "", ""}, 0, -2, "4", {"4", "", "", ""}, 0, 1},
        KeyCase{"letters_are_not_typed", {"1", "", "", ""}, 0, -1, "a-x ", {"1", "", "", ""}, 0, 1},
        KeyCase{"backspace_in_empty_field_goes_back",
                {"12", "", "", ""},
                1,
                -1,
                "<BS>",
                {"12", "", "", ""},
                0,
                2},
        KeyCase{"backspace_then_edits_there", {"12", "", "", ""}, 1, -1, "<BS><BS>", {"1", "", "", ""}, 0, 1},
        KeyCase{"backspace_in_first_field", kEmpty, 0, -1, "<BS>", kEmpty, 0, 0},
        KeyCase{"left_at_start_goes_back", {"12", "34", "", ""}, 1, 0, "<LEFT>", {"12", "34", "", ""}, 0, 2},
        KeyCase{
            "left_inside_moves_the_caret", {"12", "34", "", ""}, 1, 1, "<LEFT>", {"12", "34", "", ""}, 1, 0},
        KeyCase{"left_in_first_field", {"12", "", "", ""}, 0, 0, "<LEFT>", {"12", "", "", ""}, 0, 0},
        KeyCase{"shift_left_at_start_stays",
                {"12", "34", "", ""},
                1,
                0,
                "<SHIFT+LEFT>",
                {"12", "34", "", ""},
                1,
                -1},
        KeyCase{"right_at_end_goes_on", {"12", "34", "", ""}, 0, -1, "<RIGHT>", {"12", "34", "", ""}, 1, 0},
        KeyCase{"right_inside_moves_the_caret",
                {"12", "34", "", ""},
                0,
                0,
                "<RIGHT>",
                {"12", "34", "", ""},
                0,
                1},
        KeyCase{"right_in_last_field", {"1", "2", "3", "4"}, 3, -1, "<RIGHT>", {"1", "2", "3", "4"}, 3, 1},
        KeyCase{"shift_right_at_end_stays",
                {"12", "34", "", ""},
                0,
                -1,
                "<SHIFT+RIGHT>",
                {"12", "34", "", ""},
                0,
                -1}),
    [](const auto& info) { return std::string(info.param.label); });

// insert, as a paste does, keeps only the digits, and the caret follows them.
TEST_F(IPEditWindow, PastedTextKeepsItsDigits) {
    focusField(0, -1);
    edit->Field(0)->insert("9z9");
    EXPECT_EQ(edit->Field(0)->text(), "99");
    EXPECT_EQ(edit->Field(0)->cursorPosition(), 2);
    edit->Field(1)->insert("x");
    EXPECT_EQ(edit->Field(1)->text(), "");
}

// Moving focus between fields leaves the texts alone; leaving the frame rewrites each field as its
// value, filling empty ones with 0 unless every field is empty, and dropping leading zeros.
TEST_F(IPEditWindow, LeavingTheFrameWritesOctetValues) {
    struct Case {
        Fields before;
        Fields after;
    };
    for (const Case& c : {Case{{"", "5", "", ""}, {"0", "5", "0", "0"}}, Case{kEmpty, kEmpty},
                          Case{{"007", "1", "0", "255"}, {"7", "1", "0", "255"}}}) {
        setFields(c.before);
        focusField(1, -1);
        focusField(2, -1);
        EXPECT_EQ(show(fieldsOf(*edit)), show(c.before)) << "moving inside the frame changes nothing";
        other->setFocus();
        EXPECT_EQ(show(fieldsOf(*edit)), show(c.after));
    }
}

} // namespace
