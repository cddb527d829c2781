#pragma once
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

// Shapes shared by the pictures: cards, badges, small glyphs and the device drawings that the
// illustrations are made of. All take design coordinates and draw with the current painter state.
namespace draw {

QColor withAlpha(QColor c, int alpha);
QPen roundPen(const QColor& color, qreal width);
// A filled arrow head; angle in degrees counter-clockwise from three o'clock.
void arrowHead(QPainter& p, QPointF tip, qreal angleDeg, qreal size, const QColor& color);

void card(QPainter& p, const QRectF& r, const QColor& fill, qreal radius = 10);
void softShadow(QPainter& p, const QRectF& r, qreal radius, int depth = 6);

enum class Badge { Success, Failure, Warning, Info, Question, Lock };
void badge(QPainter& p, QPointF centre, qreal radius, Badge kind);
bool badgeByName(const QString& name, Badge* kind);

// Line glyphs for button faces and cards.
bool glyph(QPainter& p, const QString& name, const QRectF& r, const QColor& color);

void logo(QPainter& p, const QRectF& r);
void waves(QPainter& p, QPointF centre, qreal radius, int count, qreal angleDeg, const QColor& color,
           qreal width);

enum class Leds { Off, On, None }; // None: no LEDs drawn (the picture draws its own)
void adapter(QPainter& p, const QRectF& body, Leds leds);
void router(QPainter& p, const QRectF& body, bool wpsHighlighted);
enum class Screen { Blank, Wizard, Wired, Browser };
void laptop(QPainter& p, const QRectF& r, Screen screen);
void console(QPainter& p, const QRectF& r);
void gamepad(QPainter& p, const QRectF& r);
void outlet(QPainter& p, const QRectF& r);
void powerBrick(QPainter& p, const QRectF& r);
void cable(QPainter& p, const QPainterPath& path, bool plugs);
void globe(QPainter& p, const QRectF& r, bool dim);
void browser(QPainter& p, const QRectF& r);

} // namespace draw
