#pragma once
#include <functional>
#include <QString>

// 0 opened, 2 could not be opened, 3 no application for the document's type.
int OpenUserGuide();
// The guide's file as the INI names it (Product, UserGuide), beside the program; empty when unnamed.
QString UserGuideDocument();
// How the desktop is asked about and handed a document (tests pass their own).
struct DocumentLauncher {
    std::function<bool(const QString& path)> hasApplicationFor;
    std::function<bool(const QString& path)> open;
};
DocumentLauncher SystemDocumentLauncher();
int OpenUserGuideWith(const DocumentLauncher& launcher);
