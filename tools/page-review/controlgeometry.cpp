/*
 * Writes, for a rendered window, a JSON file listing each visible control's name, kind,
 * window-relative rectangle and whether it shows text. kindOf sorts a widget into a kind, or into
 * none, and insideCompound drops the inner parts of lists, combos and buttons so each compound
 * control is listed once. WriteControlGeometry walks every descendant of the window, applies both
 * filters, and writes the page's size and the control list to <name>.json in the output folder.
 */
#include "controlgeometry.h"

#include "skin/uframeipedit.h"
#include "skin/utrifacebtn.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {

struct Kind {
    QString name; // empty: not a control the checks look at
    // True when the control shows words of its own: non-empty text (trimmed for labels and text
    // boxes), a combo's current text, or a list model with at least one row.
    bool text = false;
};

// Tested in order: the check and radio cases must come before the generic button case, which would
// otherwise claim them as plain buttons. A widget matching none of the casts gets an empty kind.
Kind kindOf(const QWidget& widget) {
    if (qobject_cast<const TTrifaceBtn*>(&widget))
        return {QStringLiteral("skin-button"), false}; // its words are part of its faces
    if (auto* check = qobject_cast<const QCheckBox*>(&widget))
        return {QStringLiteral("check"), !check->text().isEmpty()};
    if (auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return {QStringLiteral("radio"), !radio->text().isEmpty()};
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return {QStringLiteral("button"), !button->text().isEmpty()};
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return {QStringLiteral("label"), !label->text().trimmed().isEmpty()};
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return {QStringLiteral("edit"), !edit->text().isEmpty()};
    if (auto* combo = qobject_cast<const QComboBox*>(&widget))
        return {QStringLiteral("combo"), !combo->currentText().isEmpty()};
    if (auto* text = qobject_cast<const QTextEdit*>(&widget))
        return {QStringLiteral("text"), !text->toPlainText().trimmed().isEmpty()};
    if (auto* text = qobject_cast<const QPlainTextEdit*>(&widget))
        return {QStringLiteral("text"), !text->toPlainText().trimmed().isEmpty()};
    if (auto* list = qobject_cast<const QAbstractItemView*>(&widget))
        return {QStringLiteral("list"), list->model() && list->model()->rowCount() > 0};
    if (qobject_cast<const TFrameIPEdit*>(&widget))
        return {QStringLiteral("address"), false}; // its four fields are listed as edits
    return {};
}

// Parts of a compound control (a list's viewport, a combo's editor) are measured with it.
bool insideCompound(const QWidget& widget, const QWidget& window) {
    // Walks from the parent up to, but not including, the window; a button counts as compound too,
    // so anything placed inside a check box or push button is skipped.
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QComboBox*>(up) ||
            qobject_cast<const QAbstractButton*>(up))
            return true;
    return false;
}

} // namespace

bool ControlGeometryWanted() {
    // Only whether the variable exists is checked; its value does not matter.
    return qEnvironmentVariableIsSet("PAGE_REVIEW_GEOMETRY");
}

bool WriteControlGeometry(const QWidget& window, const QDir& out, const QString& name) {
    QJsonArray controls;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Visibility is judged relative to window, so a window that is not itself on screen still
        // lists its controls; widgets with no width or height are left out.
        if (!widget->isVisibleTo(&window) || widget->width() <= 0 || widget->height() <= 0 ||
            insideCompound(*widget, window))
            continue;
        const Kind kind = kindOf(*widget);
        if (kind.name.isEmpty())
            continue;
        // Top-left corner in the window's coordinates, however deep the widget sits.
        const QPoint at = widget->mapTo(&window, QPoint(0, 0));
        // An address field's octets are named by their field: "IPEditIP.Octet1".
        const QWidget* owner = widget->parentWidget();
        // Only a direct child of a TFrameIPEdit gets the dotted name; any other widget keeps its
        // plain object name, which may be empty.
        const QString controlName = owner && qobject_cast<const TFrameIPEdit*>(owner)
                                        ? owner->objectName() + u'.' + widget->objectName()
                                        : widget->objectName();
        controls.append(QJsonObject{{QStringLiteral("name"), controlName},
                                    {QStringLiteral("kind"), kind.name},
                                    {QStringLiteral("x"), at.x()},
                                    {QStringLiteral("y"), at.y()},
                                    {QStringLiteral("w"), widget->width()},
                                    {QStringLiteral("h"), widget->height()},
                                    {QStringLiteral("text"), kind.text}});
    }
    const QJsonObject page{{QStringLiteral("page"), name},
                           {QStringLiteral("width"), window.width()},
                           {QStringLiteral("height"), window.height()},
                           {QStringLiteral("controls"), controls}};
    QFile file(out.filePath(name + QStringLiteral(".json")));
    // False when the file cannot be opened or nothing gets written; opening with WriteOnly
    // replaces a file of the same name.
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(page).toJson()) > 0;
}
