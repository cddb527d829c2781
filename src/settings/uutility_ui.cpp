// Widget helpers of the utility unit; kept apart so protocol code links without Qt Widgets.
#include "settings/inifile.h"
#include "settings/uutility.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

// Property name under which SetOwnsComponents stores the flag that ownsComponents reads back.
constexpr char kOwnsComponents[] = "ownsComponents";

// A widget never marked has no such property; the invalid QVariant converts to false, so only
// widgets passed to SetOwnsComponents with true count as owners.
bool ownsComponents(const QObject* object) {
    return object->property(kOwnsComponents).toBool();
}

// The components a container owns, in creation order: its descendants, except what lies
// inside a nested owner (that owner itself is included).
void collectOwned(QObject* parent, QList<QObject*>& out) {
    // Walks children() in order and recurses before moving on, so the list is depth-first: each
    // widget comes before its own descendants.
    for (QObject* child : parent->children()) {
        // Only widgets and actions are components; layouts, models and other QObjects are skipped
        // together with anything they parent.
        if (!child->isWidgetType() && !qobject_cast<QAction*>(child))
            continue;
        out << child;
        // A nested owner is listed so the outer container places and captions it, but its inside
        // is left for a LocalizeForm or ApplyLayout call made for that owner.
        if (child->isWidgetType() && !ownsComponents(child))
            collectOwned(child, out);
    }
}

QList<QObject*> ownedComponents(QWidget* container) {
    QList<QObject*> owned;
    collectOwned(container, owned);
    return owned;
}

// Gives a group-box title one blank on each side: "Mode" and " Mode" both become " Mode ". An
// empty title stays empty instead of turning into lone blanks.
QString padded(const QString& caption) {
    if (caption.isEmpty())
        return caption;
    QString result = caption;
    if (!result.startsWith(QLatin1Char(' ')))
        result.prepend(QLatin1Char(' '));
    if (!result.endsWith(QLatin1Char(' ')))
        result.append(QLatin1Char(' '));
    return result;
}

// The key is the view's object name, "_Col" and the column index, so column 2 of a view named
// "LvSites" reads "LvSites_Col2". A missing key keeps the current header, and a view without a
// model is left alone.
void localizeColumns(QAbstractItemView* view, const QString& section, const IniFile& ini) {
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString key = QString::asprintf("%s_Col%d", qPrintable(view->objectName()), column);
        const QString current = model->headerData(column, Qt::Horizontal).toString();
        model->setHeaderData(column, Qt::Horizontal, ini.ReadString(section, key, current));
    }
}

// The component's object name is the key, and each read falls back to the current text, so a
// missing key changes nothing. QLabel and the item views also derive from QFrame; testing them
// first keeps them out of the captioned-panel branch.
void localizeComponent(QObject* component, const QString& section, const IniFile& ini) {
    const QString name = component->objectName();
    auto read = [&](const QString& current) { return ini.ReadString(section, name, current); };
    if (auto* label = qobject_cast<QLabel*>(component))
        label->setText(read(label->text()));
    else if (auto* check = qobject_cast<QCheckBox*>(component))
        check->setText(read(check->text()));
    else if (auto* view = qobject_cast<QAbstractItemView*>(component))
        localizeColumns(view, section, ini);
    else if (auto* push = qobject_cast<QPushButton*>(component))
        push->setText(read(push->text()));
    else if (auto* radio = qobject_cast<QRadioButton*>(component))
        radio->setText(read(radio->text()));
    else if (auto* group = qobject_cast<QGroupBox*>(component))
        group->setTitle(padded(read(group->title())));
    else if (auto* action = qobject_cast<QAction*>(component))
        action->setText(read(action->text()));
    else if (qobject_cast<QFrame*>(component) && component->property("caption").isValid())
        component->setProperty("caption",
                               read(component->property("caption").toString())); // a captioned panel
}

// A widget gets setVisible only when isHidden() equals the wanted visibility, which is the case
// where its current state differs from the wanted one.
void setVisibility(QObject* component, bool visible) {
    if (auto* action = qobject_cast<QAction*>(component))
        action->setVisible(visible);
    else if (auto* widget = qobject_cast<QWidget*>(component); widget && widget->isHidden() == visible)
        widget->setVisible(visible);
}

// collectOwned yields only widgets and actions, so anything that is not an action is a widget
// here.
bool isVisible(QObject* component) {
    if (auto* action = qobject_cast<QAction*>(component))
        return action->isVisible();
    // isHidden reads the widget's own flag, which holds even while its window has not been shown
    // yet.
    return !static_cast<QWidget*>(component)->isHidden();
}

// Applies up to four numbers as left, top, width and height; missing ones keep the current
// geometry. For "10, 20" the widget moves to (10,20) at its old size; in "10,20,300,40,99" the
// fifth number is ignored.
void applyPosition(QWidget* widget, const QString& value) {
    int numbers[16];
    // ParseIntList returns how many valid integers the text held, which can be more than the 16 it
    // stores; the clamp to 4 keeps every read inside the stored numbers.
    const int count = std::min(ParseIntList(value, numbers, 16), 4);
    QRect geometry = widget->geometry();
    // moveLeft and moveTop keep the size, so setting width and height afterwards does not undo the
    // move.
    if (count > 0)
        geometry.moveLeft(numbers[0]);
    if (count > 1)
        geometry.moveTop(numbers[1]);
    if (count > 2)
        geometry.setWidth(numbers[2]);
    if (count > 3)
        geometry.setHeight(numbers[3]);
    widget->setGeometry(geometry);
}

} // namespace

bool SelectComboByData(QComboBox* combo, int value) {
    for (int i = 0; i < combo->count(); ++i) {
        bool ok = false;
        // The ok check keeps items whose data is missing or not a number, which toInt turns into
        // 0, from matching a value of 0.
        if (combo->itemData(i).toInt(&ok) == value && ok) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

// A null control does nothing, as does one hidden, disabled or without a focus policy.
void FocusIfPossible(QWidget* control) {
    if (!control || !control->window()->isVisible() || !control->isVisible() || !control->isEnabled() ||
        control->focusPolicy() == Qt::NoFocus)
        return;
    control->setFocus(Qt::OtherFocusReason);
}

void SetOwnsComponents(QWidget* widget, bool owns) {
    widget->setProperty(kOwnsComponents, owns);
}

void LocalizeForm(QWidget* container, const QString& section, const IniFile& ini) {
    // Only a top-level container's title is read, under the container's own object name.
    if (container->isWindow())
        container->setWindowTitle(ini.ReadString(section, container->objectName(), container->windowTitle()));
    for (QObject* component : ownedComponents(container))
        localizeComponent(component, section, ini);
}

void ApplyLayout(QWidget* container, const QString& sectionBase, const IniFile& ini) {
    const QString positions = sectionBase + QStringLiteral("_CtrlPos");
    const QString visibility = sectionBase + QStringLiteral("_Visible");
    // Each component is read from the positions and visibility sections under its object name. A
    // nested owner is first laid out under an extended base: with base "Main" and owner "FrameA"
    // its inside reads "Main_FrameA_CtrlPos" and "Main_FrameA_Visible".
    for (QObject* component : ownedComponents(container)) {
        const QString name = component->objectName();
        if (auto* widget = qobject_cast<QWidget*>(component)) {
            if (ownsComponents(widget))
                ApplyLayout(widget, sectionBase + QLatin1Char('_') + name, ini);
            // A blank or missing position keeps the widget where it is.
            const QString value = ini.ReadString(positions, name, QString()).trimmed();
            if (!value.isEmpty())
                applyPosition(widget, value);
        }
        // The current visibility is the default, so a missing key changes nothing.
        setVisibility(component, ini.ReadBool(visibility, name, isVisible(component)));
    }
}
