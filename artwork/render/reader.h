#pragma once
#include "canvas.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// Reads values of one picture's table entry; anything malformed is reported as a problem of that
// picture, so that one run of the renderer lists every mistake in the table.
struct Reader {
    QString picture;
    QStringList* problems;
    int* flow = nullptr; // bottom of the text drawn last: a text or list box with y 0 starts below it
    int scale = 1;       // device pixels per picture pixel of the set being drawn
    QList<Canvas::DrawnText>* texts = nullptr; // where the texts drawn are reported, if anywhere

    // The picture's checks, and its texts for the report.
    void finish(const Canvas& canvas) const {
        *problems << canvas.check();
        if (texts)
            *texts << canvas.drawnTexts();
    }

    QRect flowing(QRect box, const QJsonObject& item) const;
    void flowed(const QRect& drawn) const;

    void fail(const QString& what) const { *problems << picture + ": " + what; }

    QRect rect(const QJsonValue& v, const char* key) const; // [x, y, w] or [x, y, w, h]
    QPoint point(const QJsonValue& v, const char* key) const;
    QSize size(const QJsonValue& v) const;
    TextStyle style(const QString& name, TextStyle fallback) const;
    int align(const QString& name) const;
    QColor color(const QString& name, const QColor& fallback) const;
};

// A text given as a string or as an array of lines.
QString joinedText(const QJsonValue& v);
