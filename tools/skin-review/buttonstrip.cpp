/*
 * Builds one review image of the skin's shaped buttons. facePairs collects every N/H face pair
 * from the picture store, adding the D face only when it matches the N face's size.
 * RenderButtonStrip then lays out one row per pair and one column per state, all cells the same
 * size. For each cell it creates a real button on a hidden parent widget and puts it into its
 * state. It paints a dimmed background and the labels into an image, then has every button render
 * itself over that image at its own position.
 */
#include "buttonstrip.h"

#include "skin/uformres.h"
#include "skin/utrifacebtn.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <iterator>

namespace {

// Holds indices into the TFormRes store rather than pictures, so each face is looked up when a
// button is built.
struct FacePair {
    QString role;
    int normal;
    int highlighted;
    int disabled; // -1 without a D face
};

// Pairs in holder order: "<role>N" with "<role>H" (ImgBtn... and ImgAdvSetup...), and "<role>D"
// when it is the normal face's size (the wizard's buttons take no other).
QList<FacePair> facePairs(const TFormRes& store) {
    QList<FacePair> pairs;
    for (int i = 0; i < TFormRes::Count; ++i) {
        const QString name = TFormRes::Name(i);
        if (!(name.startsWith(u"ImgBtn") || name.startsWith(u"ImgAdvSetup")) || !name.endsWith(u'N'))
            continue;
        // Dropping the trailing N gives the role, so "<role>N" looks up "<role>H" and "<role>D".
        const QString role = name.chopped(1);
        const int highlighted = TFormRes::IndexOf(role + u'H');
        // A normal face with no H partner gets no row at all.
        if (highlighted < 0)
            continue;
        const int disabled = TFormRes::IndexOf(role + u'D');
        // A D face of another size is left out, and the button then gets no disabled face set.
        const bool fits = disabled >= 0 && store.PictureSize(disabled) == store.PictureSize(i);
        pairs << FacePair{role, i, highlighted, fits ? disabled : -1};
    }
    return pairs;
}

enum class State { Normal, Hover, Pressed, Disabled, Focused };
// kStates and kStateNames are read by the same column index, so they must keep the same order and
// length.
constexpr State kStates[] = {State::Normal, State::Hover, State::Pressed, State::Disabled, State::Focused};
constexpr const char* kStateNames[] = {"normal", "hover", "pressed", "disabled", "focused"};
constexpr int kStateCount = int(std::size(kStates));

// Only one widget has the keyboard focus, and none in a window never shown: this one draws as if
// it had it.
class FocusedLook final : public TTrifaceBtn {
public:
    using TTrifaceBtn::TTrifaceBtn;

protected:
    void DoDrawButtonFace(QPainter& canvas, unsigned state) override {
        // Adds DrawFocused to whatever state the base class is asked to draw, so the focus look
        // shows without real keyboard focus.
        TTrifaceBtn::DoDrawButtonFace(canvas, state | DrawFocused);
    }
};

constexpr int kLabelWidth = 150;
constexpr int kHeaderHeight = 24;
constexpr int kGap = 12;

void putInState(TTrifaceBtn& button, State state) {
    switch (state) {
    case State::Normal:
        break;
    case State::Hover: {
        // The move event is sent to the button's centre, in local and global coordinates, so the
        // button takes the pointer as inside it.
        const QPointF inside(button.width() / 2.0, button.height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, inside, button.mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &move);
        break;
    }
    case State::Pressed:
        button.setDown(true);
        break;
    case State::Disabled:
        button.setEnabled(false);
        break;
    case State::Focused:
        break;
    }
}

} // namespace

QImage RenderButtonStrip(const TFormRes& store) {
    const QList<FacePair> pairs = facePairs(store);
    // Width and height grow independently. Faces of 80x30 and 60x40 give 80x40, and 92x52 once the
    // gap is added.
    QSize cell(0, 0);
    for (const FacePair& pair : pairs)
        cell = cell.expandedTo(store.Picture(pair.normal).size());
    cell += QSize(kGap, kGap);

    QWidget canvas;
    // The canvas is never shown; it only parents the buttons so they have geometry and can be
    // found again with findChildren.
    canvas.setAttribute(Qt::WA_DontShowOnScreen);
    canvas.resize(kLabelWidth + kStateCount * cell.width(),
                  kHeaderHeight + int(pairs.size()) * cell.height());
    for (const FacePair& pair : pairs) {
        // The row is the element's offset in the list, which works because the range-for yields
        // references into the list's own storage.
        const int row = int(&pair - pairs.data());
        for (int column = 0; column < kStateCount; ++column) {
            auto* button =
                kStates[column] == State::Focused ? new FocusedLook(&canvas) : new TTrifaceBtn(&canvas);
            button->setObjectName(pair.role);
            button->SetFace(store.Picture(pair.normal));
            button->SetFaceOver(store.Picture(pair.highlighted));
            // The pressed state reuses the H picture.
            button->SetFaceDown(store.Picture(pair.highlighted));
            if (pair.disabled >= 0)
                button->SetFaceDisable(store.Picture(pair.disabled));
            button->SetAutoShape(true);
            const QSize face = button->Face().size();
            // Halving the spare room centres the face. A 92x52 cell with a 60x40 face leaves 20x0,
            // so the button sits 10 pixels right of the cell's left edge.
            const QSize room = cell - QSize(kGap, kGap) - face;
            button->SetBounds(kLabelWidth + column * cell.width() + room.width() / 2,
                              kHeaderHeight + row * cell.height() + room.height() / 2, 0, 0);
            putInState(*button, kStates[column]);
        }
    }

    QImage strip(canvas.size(), QImage::Format_RGB32);
    QPainter painter(&strip);
    const QImage& background = store.Picture(SkinIndex("ImgBgMain1"));
    // Gray is the ground wherever the main background picture is missing.
    strip.fill(Qt::darkGray);
    if (!background.isNull()) // dimmed, so that the cut corners show against an uneven ground
        painter.drawImage(0, 0, background.scaled(strip.size(), Qt::KeepAspectRatioByExpanding));
    painter.fillRect(strip.rect(), QColor(60, 60, 60, 150));
    painter.fillRect(QRect(0, 0, strip.width(), kHeaderHeight), QColor(0, 0, 0, 140));
    painter.fillRect(QRect(0, kHeaderHeight, kLabelWidth, strip.height()), QColor(0, 0, 0, 140));
    painter.setPen(Qt::white);
    for (int column = 0; column < kStateCount; ++column)
        painter.drawText(QRect(kLabelWidth + column * cell.width(), 0, cell.width(), kHeaderHeight),
                         Qt::AlignCenter, QString::fromLatin1(kStateNames[column]));
    for (const FacePair& pair : pairs)
        painter.drawText(QRect(6, kHeaderHeight + int(&pair - pairs.data()) * cell.height(), kLabelWidth - 6,
                               cell.height() - kGap),
                         Qt::AlignLeft | Qt::AlignVCenter, pair.role);
    // The painter is ended first because each button's render opens its own painter on the same
    // image.
    painter.end();

    // Each button draws itself over the background, cut to its shape.
    for (auto* button : canvas.findChildren<TTrifaceBtn*>())
        button->render(&strip, button->pos(), QRegion(), QWidget::DrawChildren);
    return strip;
}
