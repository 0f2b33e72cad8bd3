#pragma once
// What the training program's tests start from: a program folder with the test entity, and the
// program started for it exactly as main() starts it.
#include "apps/shared/Programa.h"
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/training/ClsKW.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/Usuario.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

namespace kwtest {

using namespace kw04;
using qxtest::EntidadPrueba;

// Rows that let the program start on its main window: the entity's quality questionnaire and its
// training manager.
inline const QString kFilasInicio = QStringLiteral(
    "INSERT INTO DBQXKWRC (QXRCNIF, QXRCDISCRIMI) VALUES (' 12345674', 'ZZ');"
    "INSERT INTO DBQXKWAU (QXAUNIF, QXAUDISCRIMI, QXAUNOMAPE, QXAUDNI, QXAULETRA) VALUES"
    " (' 12345674', 'ZZ', 'ANE GOIRI', '123', 'L');");

// A line of the settings file replaced before the program reads it.
inline bool Cambiar_Ajuste(const qxtest::Escenario &e, const QString &linea, const QString &nueva)
{
    QFile f(e.carpeta().ini());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString texto = QString::fromUtf8(f.readAll());
    f.close();
    if (!texto.contains(linea))
        return false;
    texto.replace(linea, nueva);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texto.toUtf8()) > 0;
}

// What another copy of the program does to delete action `numero` of the entity: reads it, as its
// list does, and deletes it with every row keyed to it under the identity read.
inline bool Borra_Accion(const ModVarCon &s, qint32 numero)
{
    const T_clsKW a = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), numero);
    return ClsKW().Elimina_Accion(s.baseKW(), s.nif(), s.discrimi(), numero, a.Identidad);
}

// The program running for the test entity.
struct Kawira {
    using Preparar = std::function<void(MDISoKaw &)>;
    // Starts the program; `antes` runs on the window before the first turn of the event loop
    // (stand-ins of screens not built here). The first screen has opened on return.
    explicit Kawira(qxtest::Escenario &escenario, const Preparar &antes = {}) : e(escenario)
    {
        ventana = Programa::Abrir<MDISoKaw>(e.dir(), EntidadPrueba::Argumento(), sesion);
        kw = static_cast<MDISoKaw *>(ventana.get());
        u.setVentana(kw);
        if (antes)
            antes(*kw);
        QCoreApplication::processEvents();
        // The first screen comes once the window is on screen.
        if (kw)
            (void)QTest::qWaitFor([this] { return kw->Primera_Pantalla_Hecha(); }, 5000);
    }
    ModVarCon &estado() { return kw->estado(); }
    bool barraActiva(const QString &clave) const { return kw->accion(clave)->isEnabled(); }

    qxtest::Escenario &e;
    Sesion sesion;
    std::unique_ptr<VentanaPrograma> ventana;
    MDISoKaw *kw = nullptr;
    qxtest::Usuario u;
};

} // namespace kwtest
