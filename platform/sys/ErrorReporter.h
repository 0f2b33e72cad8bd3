#pragma once
#include <QString>
#include <functional>

// Libraries show no windows. They report errors here; the program installs a reporter that shows
// a critical message box (title = the library's product name), tests install a recorder.
namespace ErrorReporter {

enum class Icon { None, Critical };
using Reporter = std::function<void(const QString &title, const QString &text, Icon icon)>;

// Installs a reporter and answers the one it replaces.
Reporter install(Reporter reporter);
void report(const QString &title, const QString &text, Icon icon = Icon::Critical);

} // namespace ErrorReporter
