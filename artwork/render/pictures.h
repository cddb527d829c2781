#pragma once
#include "canvas.h"

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// What every picture shares: the product line in the header and the phases of the stepper.
struct Brand {
    QString product;
    QString tagline;
    QString footer;
    QStringList phases;
};

struct RenderOptions {
    bool outlineControls = false;              // review renders: show the reserved control rectangles
    int scale = 1;                             // device pixels per picture pixel
    QList<Canvas::DrawnText>* texts = nullptr; // receives every text drawn, when set
};

// Renders one holder's picture from its entry of the picture table. Problems (unknown kinds or
// styles, text over controls, text that does not fit) are appended to problems.
QImage renderPicture(const QString& name, const QJsonObject& pictureEntry, const Brand& brand,
                     const RenderOptions& options, QStringList* problems);

// The entry with every "like" reference resolved: the named entry's keys, overridden by this one's.
QJsonObject resolveEntry(const QJsonObject& table, const QString& name, QStringList* problems);
