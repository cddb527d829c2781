#pragma once
#include <QDir>
#include <QString>

class QWidget;

// With PAGE_REVIEW_GEOMETRY set, every picture gets a <name>.json beside it: each named visible
// control of the window as name, kind, rectangle in window pixels and whether it shows text, for
// the whole-program checks that measure the running window's pixels control by control.
bool ControlGeometryWanted();
bool WriteControlGeometry(const QWidget& window, const QDir& out, const QString& name);
