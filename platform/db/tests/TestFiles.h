#pragma once
#include <QByteArray>
#include <QString>

// Small file helpers of the data-layer tests.
namespace testfiles {

QByteArray read(const QString &path);
bool write(const QString &path, const QByteArray &bytes);
// A database file made from a script through the first-start code; fails the test on error.
bool makeDatabase(const QString &path, const QString &script);

} // namespace testfiles
