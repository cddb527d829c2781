#pragma once
// Readable gtest output for Qt value types (force-included into every test).
#include <ostream>
#include <QByteArray>
#include <QString>
#include <QStringList>

inline void PrintTo(const QString& value, std::ostream* os) {
    *os << '"' << value.toStdString() << '"';
}
inline void PrintTo(const QByteArray& value, std::ostream* os) {
    *os << "hex:" << value.toHex(' ').toStdString();
}
inline void PrintTo(const QStringList& value, std::ostream* os) {
    *os << '[' << value.join(QStringLiteral("|")).toStdString() << ']';
}
