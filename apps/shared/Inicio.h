#pragma once
#include "platform/db/Bootstrap.h"
#include "platform/db/LockWait.h"
#include "platform/sys/AppRegistry.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class BackgroundThread;
class QWidget;

// The start every program of the suite makes before its main window, in the order it needs:
// its numbered texts, its settings, the program folder's preparation (the settings file and the
// general database at once, the other databases beside the start), the user's language, the
// check for another running copy under its title, the fonts and the style.
class Inicio {
public:
    struct Pasos {
        QString titulo; // application title ("QX04", "KW04" ...), also the name of its texts
        // Reads the settings of the program folder into the program's state; called again when
        // the preparation made or completed the settings file.
        std::function<void(const QString &carpeta)> leerAjustes;
        // The user's language, once the settings and the general database are there.
        std::function<void()> leerIdioma;
        // Work begun as soon as the settings were read, before the preparation (optional).
        std::function<void()> adelantar = {};
    };

    Inicio(const QString &carpeta, const Pasos &pasos);
    ~Inicio();
    Inicio(const Inicio &) = delete;
    Inicio &operator=(const Inicio &) = delete;

    // The title's registration, which the main window takes over; null when another copy of the
    // program already runs under the title.
    std::unique_ptr<AppRegistry> tomarRegistro() { return std::move(m_registro); }

    // Waits for the databases prepared beside the start and tells what could not be made. Called
    // once the main window shows, before the user can act: it ends the start's user action.
    void terminar();

private:
    // The whole start, to terminar(), is one user action: a file another program holds locked is
    // waited for and asked about once.
    std::optional<db::LockWait::OneAction> m_accion{std::in_place};
    std::unique_ptr<AppRegistry> m_registro;
    // The plain window shown while the start waits for a general database another program holds
    // locked, until the main window shows.
    std::unique_ptr<QWidget> m_espera;
    std::unique_ptr<BackgroundThread> m_resto;
    Bootstrap::Result m_hallazgos;
};
