#pragma once
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

class QLineEdit;
class TFormRes;
class TTrifaceBtn;

// The skin store a window's pictures come from: the program makes it and hands it to the window
// it builds (the main window, a tool's host); every widget and dialog under that window finds it
// there, as it finds its palette. Null where none was handed in: no pictures.
void UseSkinStore(QWidget* window, TFormRes* store);
TFormRes* SkinStoreOf(const QWidget* widget);

// A picture that fills its place: page backgrounds, dialog backgrounds, step pictures. Dragging
// it with the left button moves its window through the window system's own move, so it works
// on X11 and Wayland alike. The surface it is made on, and every control there, takes the skin's
// palette: they are drawn over the picture, whatever the desktop's theme.
class TSkinImage : public QWidget {
    Q_OBJECT
public:
    explicit TSkinImage(QWidget* parent = nullptr);

    // A picture of the window's skin store by name; the widget keeps its size unless `fitToPicture`.
    void SetPicture(const QString& holderName, bool fitToPicture = false);
    const QString& PictureName() const { return pictureName_; }
    const QImage& Image() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    mutable QImage image_;
    mutable bool decoded_ = true;
    QString pictureName_;
    bool pressed_ = false;
};

// The disabled face that goes with a normal face ("ImgBtnNextN" -> "ImgBtnNextD"); empty when the
// skin has none.
QString DisabledFaceName(const QString& normal);

// Three faces of a skinned button by picture name (normal, pointer over, pressed), and its disabled
// face when the skin has one of the normal face's size; the button is shaped to its face and placed
// at the design position's top-left corner.
void SkinButton(TTrifaceBtn* button, const char* normal, const char* over, const char* down);
TTrifaceBtn* MakeSkinButton(QWidget* parent, const QString& name, QPoint designPosition, const char* normal,
                            const char* over, const char* down);
// A disabled face smaller than the button (the survey page's two) on the button's own outline:
// the outline takes the face's rim and body colours, and the face's middle, its label, sits in
// the middle at its own size. A face the skin lacks, or no smaller than the button, is left out.
void SkinSmallDisabledFace(TTrifaceBtn* button, const char* disabled);

// The accessible name of a control whose face or picture carries its text: the INI caption key
// (section, control name) with an English default, read once at creation.
void SetAccessibleText(QWidget* control, const QString& section, const QString& defaultName,
                       const QString& description = {});

// The window's outline: a rounded rectangle whose four corners are quarter circles of one radius
// (the design's 20 x 20 corner ellipses). Where the window system composites, the window is
// translucent and its pictures leave the corners transparent with soft edges; the shape, in device
// pixels where the window system takes one, keeps clicks inside the outline and, on X11 without a
// compositor, cuts the corners. Call before the window is first shown.
void SetRoundedOutline(QWidget* window);
// The same with translucency chosen by the caller.
void SetRoundedOutline(QWidget* window, bool translucent);

inline constexpr qreal kOutlineRadius = 10;

// A window of `size` in device pixels at `scale`, rounded as Qt rounds the native window: 750 at
// 1.25 is 938. The shape, the cleared corners and the pictures all end there.
QSize DevicePixelSize(QSize size, qreal scale);

// The pixels of a `size` rectangle that lie inside the outline with corner radius `radius` (in
// those pixels): each whose centre is inside, or with `anyCoverage` each the outline touches.
// Mirror images of themselves left to right and top to bottom, at any size.
QRegion RoundedOutlineRegion(QSize size, qreal radius, bool anyCoverage = false);

// Centres `dialog` over `owner` when the owner is showing, else on the screen (integer halves). A
// showing owner becomes the dialog's transient parent.
void CentreOver(QWidget* dialog, const QWidget* owner);

// Captions and layout overrides from the program's INI (nothing without one).
void LocalizeFromSettings(QWidget* container, const QString& section);
void ApplyLayoutFromSettings(QWidget* container, const QString& sectionBase);

// A password field that shows "*" for every character (Qt's echo shows the platform's bullet).
QLineEdit* MakeStarPasswordEdit(QWidget* parent, const QString& name, const QRect& geometry, int maxLength);
