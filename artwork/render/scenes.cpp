/*
 * Draws named illustrations into a rectangle of a canvas. Each scene in the table has a design
 * size and a drawing function in those design units. drawScene fits the design size into the
 * rectangle without distortion, centres it, registers the rectangle as art owned by the scene and
 * scales the painter before running the function. Captions go through the catalogue set by
 * setSceneCatalogue and are drawn in picture pixels with the scaling undone. sceneTexts lists the
 * same English strings the scenes pass as captions.
 */
#include "scenes.h"

#include "canvas.h"
#include "catalogue.h"
#include "drawings.h"
#include "palette.h"

#include <functional>
#include <map>
#include <QPainterPath>
#include <QRadialGradient>

using namespace palette;

namespace {

using namespace draw;

// Set by setSceneCatalogue and read by every caption. When it is null or empty, captions stay in
// English without a report.
const Catalogue* wordsOfScenes = nullptr;

// An illustration drawn in its own design coordinates and scaled into the picture; its captions are
// drawn unscaled through the canvas so that they stay crisp.
struct Scene {
    Canvas& canvas;
    QPainter& p;
    QPointF origin;
    qreal scale;

    // This is the same mapping the painter applies after drawScene's translate and scale, turned
    // into picture pixels.
    QRect map(const QRectF& r) const {
        return QRectF(origin + r.topLeft() * scale, r.size() * scale).toRect();
    }
    // Captions keep their own size: the box's position and width are in picture pixels around the
    // mapped centre of designBox, its height follows the text.
    QRect caption(const QRectF& designBox, const QString& text, TextStyle style) {
        const QRect mapped = map(designBox);
        const int width = int(designBox.width());
        // The box is as wide as designBox in picture pixels, not scaled. At scale 0.8 an 80-unit
        // box maps to 64 px, but the caption still gets 80 px centred on the mapped centre.
        return captionAt(QRect(mapped.center().x() - width / 2, mapped.top(), width, 0), text, style);
    }
    QRect captionBelow(const QRect& above, const QString& text, TextStyle style) {
        // The box is 120 px wide and centred under the caption above it, starting on the row right
        // after its bottom.
        return captionAt(QRect(above.center().x() - 60, above.bottom() + 1, 120, 0), text, style);
    }
    QRect captionAt(const QRect& box, const QString& english, TextStyle style) {
        QString text = english;
        if (wordsOfScenes && !wordsOfScenes->isEmpty()) {
            const std::optional<QString> found = wordsOfScenes->find(english);
            if (!found)
                canvas.problem(
                    QStringLiteral("no %1 translation of \"%2\"").arg(wordsOfScenes->language(), english));
            // A missing translation is reported and the English text is drawn in its place, so the
            // picture is still complete.
            text = found.value_or(english);
        }
        p.save();
        // The painter is scaled by drawScene. Resetting the transform makes the box's picture
        // coordinates land as given, and the restore brings the scaling back for the shapes that
        // follow.
        p.resetTransform();
        const QRect drawn = canvas.text(box, text, style, Qt::AlignHCenter | Qt::AlignTop);
        p.restore();
        return drawn;
    }
};

void backdrop(QPainter& p, QPointF c, qreal r) {
    // The gradient ends in kBody at the rim, so the disc fades into the page body.
    QRadialGradient g(c, r);
    g.setColorAt(0, kAccentTint);
    g.setColorAt(0.7, QColor(0xea, 0xf2, 0xfc));
    g.setColorAt(1, kBody);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

QPainterPath curve(QPointF a, QPointF c1, QPointF c2, QPointF b) {
    QPainterPath path(a);
    path.cubicTo(c1, c2, b);
    return path;
}

void linkRow(QPainter& p, const QString& state) {
    // console - adapter ~ router - internet, in a 600 x 130 frame
    const bool ok = state == "ok";
    console(p, QRectF(20, 18, 44, 100));
    cable(p, curve(QPointF(64, 96), QPointF(90, 112), QPointF(100, 104), QPointF(120, 96)), true);
    adapter(p, QRectF(120, 76, 104, 40), ok ? Leds::On : Leds::Off);
    const bool wps = state == "wps";
    router(p, QRectF(364, 72, 124, 44), wps);
    const QColor wave = ok ? kCyan : QColor(0xb0, 0xbc, 0xca);
    // The two wave sets face each other from 232 and 356, and the badge sits midway at (232 + 356)
    // / 2 = 294.
    waves(p, QPointF(232, 92), 44, 3, 0, wave, 4);
    waves(p, QPointF(356, 92), 44, 3, 180, wave, 4);
    p.setPen(QPen(ok ? kAccent : QColor(0xb0, 0xbc, 0xca), 3, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(494, 94), QPointF(520, 94));
    globe(p, QRectF(524, 56, 72, 72), !ok);
    if (ok) {
        badge(p, QPointF(294, 92), 16, Badge::Success);
    } else if (state == "key") {
        badge(p, QPointF(294, 92), 16, Badge::Lock);
        badge(p, QPointF(308, 78), 8, Badge::Failure);
    } else {
        badge(p, QPointF(294, 92), 16, Badge::Failure);
    }
}

using SceneFn = std::function<void(Scene&)>;

struct SceneDef {
    QSizeF size;
    SceneFn draw;
};

const std::map<QString, SceneDef>& scenes() {
    // Built once, on the first call, and then shared by every lookup.
    static const std::map<QString, SceneDef> all{
        {"splash",
         {{320, 240},
          [](Scene& s) {
              backdrop(s.p, QPointF(160, 120), 118);
              waves(s.p, QPointF(160, 120), 110, 3, 90, withAlpha(kCyan, 200), 5);
              logo(s.p, QRectF(112, 80, 96, 96));
          }}},
        {"hero",
         {{420, 320},
          [](Scene& s) {
              backdrop(s.p, QPointF(215, 165), 158);
              router(s.p, QRectF(262, 96, 132, 46), false);
              waves(s.p, QPointF(232, 176), 54, 3, 40, kCyan, 4.5);
              cable(s.p, curve(QPointF(90, 236), QPointF(112, 252), QPointF(118, 214), QPointF(134, 206)),
                    true);
              adapter(s.p, QRectF(134, 186, 104, 40), Leds::On);
              console(s.p, QRectF(34, 116, 60, 150));
              gamepad(s.p, QRectF(262, 224, 104, 56));
          }}},
        {"power",
         {{340, 250},
          [](Scene& s) {
              backdrop(s.p, QPointF(170, 130), 118);
              s.p.setPen(Qt::NoPen);
              s.p.setBrush(QColor(0xe4, 0xea, 0xf1));
              s.p.drawRoundedRect(QRectF(232, 30, 92, 180), 12, 12);
              outlet(s.p, QRectF(250, 60, 56, 56));
              cable(s.p, curve(QPointF(278, 96), QPointF(278, 170), QPointF(226, 176), QPointF(206, 178)),
                    false);
              powerBrick(s.p, QRectF(258, 80, 40, 30));
              cable(s.p, curve(QPointF(206, 178), QPointF(188, 180), QPointF(176, 176), QPointF(162, 170)),
                    true);
              adapter(s.p, QRectF(40, 150, 122, 44), Leds::On);
              s.p.setPen(Qt::NoPen);
              s.p.setBrush(kSuccess);
              s.p.drawEllipse(QPointF(100, 84), 22, 22);
              glyph(s.p, "power", QRectF(86, 70, 28, 28), Qt::white);
          }}},
        {"cable-computer",
         {{360, 240},
          [](Scene& s) {
              backdrop(s.p, QPointF(180, 125), 115);
              laptop(s.p, QRectF(168, 40, 180, 148), Screen::Blank);
              cable(s.p, curve(QPointF(134, 160), QPointF(168, 228), QPointF(192, 226), QPointF(204, 190)),
                    true);
              adapter(s.p, QRectF(18, 140, 116, 42), Leds::On);
          }}},
        {"lights",
         {{360, 250},
          [](Scene& s) {
              backdrop(s.p, QPointF(180, 120), 120);
              adapter(s.p, QRectF(30, 60, 300, 96), Leds::None);
              // The glow colours, names and states line up by index with the dots at x 90, 170 and
              // 250.
              const QColor colours[] = {kSuccess, kSuccess, kCyan};
              const QString names[] = {"Power", "LAN", "Wireless"};
              const QString states[] = {"on", "on", "may flash"};
              for (int i = 0; i < 3; ++i) {
                  const QPointF c(90 + i * 80, 108);
                  QRadialGradient glow(c, 26);
                  glow.setColorAt(0, withAlpha(colours[i], 150));
                  glow.setColorAt(1, withAlpha(colours[i], 0));
                  s.p.setPen(Qt::NoPen);
                  s.p.setBrush(glow);
                  s.p.drawEllipse(c, 26, 26);
                  s.p.setBrush(colours[i]);
                  s.p.drawEllipse(c, 9, 9);
                  s.p.setBrush(QColor(255, 255, 255, 150));
                  s.p.drawEllipse(c + QPointF(-3, -3), 3, 3);
                  // The state line is placed under the name's drawn box, so a name that wraps
                  // pushes its state down.
                  const QRect name = s.caption(QRectF(c.x() - 40, 168, 80, 18), names[i], TextStyle::Strong);
                  s.captionBelow(name, states[i], TextStyle::Hint);
              }
          }}},
        {"same-network",
         {{360, 250},
          [](Scene& s) {
              backdrop(s.p, QPointF(190, 125), 118);
              laptop(s.p, QRectF(116, 50, 190, 154), Screen::Wired);
              cable(s.p, curve(QPointF(112, 190), QPointF(132, 240), QPointF(156, 240), QPointF(162, 206)),
                    true);
              adapter(s.p, QRectF(6, 170, 106, 38), Leds::On);
              waves(s.p, QPointF(330, 66), 30, 3, 90, QColor(0xb0, 0xbc, 0xca), 4);
              s.p.setPen(roundPen(kDanger, 4));
              s.p.drawLine(QPointF(308, 26), QPointF(352, 68));
              badge(s.p, QPointF(166, 82), 16, Badge::Success);
          }}},
        {"ready",
         {{360, 250},
          [](Scene& s) {
              backdrop(s.p, QPointF(190, 125), 118);
              laptop(s.p, QRectF(130, 36, 210, 170), Screen::Wizard);
              cable(s.p, curve(QPointF(116, 186), QPointF(140, 240), QPointF(166, 240), QPointF(172, 206)),
                    true);
              adapter(s.p, QRectF(8, 166, 108, 40), Leds::On);
              badge(s.p, QPointF(330, 44), 24, Badge::Success);
          }}},
        {"console-cable",
         {{380, 250},
          [](Scene& s) {
              backdrop(s.p, QPointF(190, 125), 120);
              console(s.p, QRectF(250, 30, 70, 172));
              cable(s.p, curve(QPointF(134, 170), QPointF(170, 236), QPointF(226, 234), QPointF(250, 180)),
                    true);
              adapter(s.p, QRectF(18, 150, 116, 42), Leds::On);
              gamepad(s.p, QRectF(272, 182, 96, 52));
          }}},
        {"console-ok",
         {{380, 250},
          [](Scene& s) {
              backdrop(s.p, QPointF(190, 125), 120);
              console(s.p, QRectF(60, 34, 70, 172));
              gamepad(s.p, QRectF(26, 180, 96, 52));
              s.p.setPen(QPen(kAccent, 3, Qt::DashLine, Qt::RoundCap));
              s.p.drawLine(QPointF(144, 112), QPointF(232, 112));
              globe(s.p, QRectF(240, 60, 104, 104), false);
              badge(s.p, QPointF(336, 66), 20, Badge::Success);
          }}},
        {"finish",
         {{300, 250},
          [](Scene& s) {
              backdrop(s.p, QPointF(150, 125), 120);
              s.p.setPen(Qt::NoPen);
              s.p.setBrush(withAlpha(kSuccess, 40));
              s.p.drawEllipse(QPointF(150, 122), 88, 88);
              badge(s.p, QPointF(150, 122), 64, Badge::Success);
              const struct {
                  qreal x, y, r;
                  QColor c;
              } dots[] = {{48, 52, 6, kCyan},     {252, 60, 5, kWarning}, {262, 178, 7, kAccent},
                          {40, 186, 5, kDanger},  {92, 18, 4, kSuccess},  {214, 226, 4, kCyan},
                          {270, 118, 3, kDanger}, {26, 120, 4, kAccent}};
              for (const auto& d : dots) {
                  s.p.setBrush(d.c);
                  s.p.drawEllipse(QPointF(d.x, d.y), d.r, d.r);
              }
          }}},
        {"wps-router",
         {{360, 250},
          [](Scene& s) {
              backdrop(s.p, QPointF(180, 135), 118);
              router(s.p, QRectF(28, 120, 300, 84), true);
              s.p.setPen(roundPen(kAccent, 5));
              s.p.drawLine(QPointF(286, 36), QPointF(286, 98));
              arrowHead(s.p, QPointF(286, 112), -90, 14, kAccent);
              // The caption sits above the arrow, which points down at the router's button.
              s.caption(QRectF(226, 12, 120, 18), "WPS button", TextStyle::Strong);
          }}},
        {"pbc-small", {{170, 100}, [](Scene& s) { router(s.p, QRectF(14, 54, 142, 40), true); }}},
        {"pin-small", {{170, 110}, [](Scene& s) { browser(s.p, QRectF(8, 4, 154, 102)); }}},
        {"pin-browser",
         {{340, 230},
          [](Scene& s) {
              backdrop(s.p, QPointF(170, 115), 112);
              browser(s.p, QRectF(20, 16, 300, 198));
          }}},
        {"wps-exchange",
         {{480, 140},
          [](Scene& s) {
              adapter(s.p, QRectF(20, 78, 124, 44), Leds::On);
              router(s.p, QRectF(336, 74, 130, 50), true);
              s.p.setPen(roundPen(kAccent, 4));
              // The two arrows point opposite ways, one to the router and one back to the adapter,
              // with the lock badge between them.
              s.p.drawLine(QPointF(168, 80), QPointF(300, 80));
              arrowHead(s.p, QPointF(314, 80), 0, 12, kAccent);
              s.p.setPen(roundPen(kCyan, 4));
              s.p.drawLine(QPointF(180, 114), QPointF(312, 114));
              arrowHead(s.p, QPointF(166, 114), 180, 12, kCyan);
              badge(s.p, QPointF(240, 97), 18, Badge::Lock);
          }}},
        {"link-ok", {{600, 130}, [](Scene& s) { linkRow(s.p, "ok"); }}},
        {"link-down", {{600, 130}, [](Scene& s) { linkRow(s.p, "down"); }}},
        {"link-key", {{600, 130}, [](Scene& s) { linkRow(s.p, "key"); }}},
        {"link-wps", {{600, 130}, [](Scene& s) { linkRow(s.p, "wps"); }}},
        {"adapter-router",
         {{380, 250},
          [](Scene& s) {
              backdrop(s.p, QPointF(190, 125), 120);
              router(s.p, QRectF(214, 120, 150, 50), false);
              cable(s.p, curve(QPointF(138, 170), QPointF(170, 220), QPointF(200, 210), QPointF(226, 168)),
                    true);
              adapter(s.p, QRectF(16, 150, 122, 44), Leds::On);
          }}},
    };
    return all;
}

} // namespace

bool drawScene(Canvas& canvas, const QString& name, const QRect& rect) {
    const auto it = scenes().find(name);
    // An unknown name draws nothing and registers no art; the caller gets false.
    if (it == scenes().end())
        return false;
    const SceneDef& def = it->second;
    // Example: a 300 x 200 rectangle and a 360 x 250 scene give scale min(0.833, 0.8) = 0.8. The
    // drawing is 288 x 200 and is centred by moving the origin 6 px right and 0 down.
    const qreal scale = std::min(rect.width() / def.size.width(), rect.height() / def.size.height());
    const QPointF origin(rect.left() + (rect.width() - def.size.width() * scale) / 2,
                         rect.top() + (rect.height() - def.size.height() * scale) / 2);
    QPainter& p = canvas.painter();
    // The art is registered before drawing so that its owner id can be set for everything the
    // scene draws, captions included.
    const int owner = canvas.addArt(rect, name);
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    canvas.setOwner(owner);
    Scene scene{canvas, p, origin, scale};
    def.draw(scene);
    // The owner is cleared before restore, so later drawing on the canvas is not tied to this
    // scene.
    canvas.setOwner(0);
    // Scene functions change pen and brush without saving them; this restore undoes their changes
    // along with the transform.
    p.restore();
    return true;
}

void setSceneCatalogue(const Catalogue* catalogue) {
    wordsOfScenes = catalogue;
}

QStringList sceneTexts() {
    // These are the exact English captions passed in the "lights" and "wps-router" scenes. A
    // caption added to a scene needs adding here too to appear in the list.
    return {"Power", "LAN", "Wireless", "on", "may flash", "WPS button"};
}
