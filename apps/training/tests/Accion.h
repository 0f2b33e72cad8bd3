#pragma once
// An action on its pages: the program on its main window, the action record in the state, and one
// of its screens open.
#include "apps/training/shell/ModNav.h"
#include "apps/training/tests/Kawira.h"
#include "controls/date/UCFecha.h"
#include "libs/training/ClsKW.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/ui/clsMensaje.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace kwtest {

// Answers of a wizard that lead to a type, for the pages that read them.
inline ModNav::Respuestas Respuestas_Tipo(int tipo)
{
    ModNav::Respuestas r;
    auto curso = [&r](int k) {
        r.gbOp11S = true;
        r.giOP11 = k;
    };
    switch (tipo) {
    case 1: curso(2); r.gbOp21S = true; break;
    case 7: curso(3); r.gbOp14S = true; r.gbOp21S = true; r.gbOp2[4] = true; break;
    case 8: curso(3); r.gbOp14S = true; r.gbOp21S = true; break;
    case 16: r.gbOp13S = true; r.gbOp21S = true; break;
    case 17: curso(1); r.gbOp23S = true; break;
    case 19: curso(3); r.gbOp22S = true; break;
    case 21: r.gbOp16S = true; break;
    default: curso(3); r.gbOp14S = true; r.gbOp15S = true; r.gbOp21S = true; break;
    }
    return r;
}

// Types a date "dd/mm/yyyy" into a date control as a user does: a click on its day box, then digits
// only, each box moving on to the next when it is full.
inline void Teclear_Fecha(const qxtest::Usuario &u, UCFecha *f, const QString &fecha)
{
    u.click(f->caja(0));
    u.teclear(QString(fecha).remove(u'/'));
}

// A work centre typed into the centres dialog's editor: that name, every other box valid.
inline void Teclear_Centro(const qxtest::Usuario &u, const QString &nombre)
{
    u.escribir(QStringLiteral("Dato(1)"), nombre);
    u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("48020"));
    u.escribir(QStringLiteral("Dato(3)"), QStringLiteral("944000000"));
    u.escribir(QStringLiteral("Dato(4)"), QStringLiteral("ane"));
    u.escribir(QStringLiteral("Dato(5)"), QStringLiteral("10"));
    u.escribir(QStringLiteral("Dato(7)"), QStringLiteral("151"));
}

// Runs `paso` while another program holds the database file `base` locked, the wait it meets
// answered Cancelar: that question is the one message shown.
inline void Con_Base_Bloqueada(qxtest::Escenario &e, const QString &base, const std::function<void()> &paso)
{
    e.msg().limpiar();
    qxtest::Bloqueo bloqueo(base);
    QVERIFY(bloqueo.ok);
    e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar});
    paso();
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
}

struct Accion {
    // A new action of the type (number 1 unless the entity has actions), its wizard answers in
    // memory, nothing stored yet; `letra` ("C", "E") is the user's language when given.
    explicit Accion(int tipo, const QString &sql = {}, const QString &letra = {})
        : k((void(e.sql("BASKW", kFilasInicio + sql)), void(letra.isEmpty() || e.idioma(letra)), e))
    {
        ModVarCon &s = k.estado();
        ClsKW kw;
        s.gtAccion = kw.Inicializa_Accion(s.nif(), s.discrimi(), s.baseGeneral(), s.baseKW());
        s.gtAccion.QXACNIF = s.nif();
        s.gtAccion.QXACDISCRIMI = s.discrimi();
        s.gtAccion.QXACTIPOAC = tipo;
        s.respuestas = Respuestas_Tipo(tipo);
        s.gbAccionNueva = true;
        s.gbRespuestasPendientes = true;
        s.giTipoAccion = tipo;
        s.gsDescAccion = QStringLiteral("ACCION DE PRUEBA");
        k.kw->Estado_Barra(false);
    }
    // The action of the state taken as stored under its number, as the action list or its first
    // store leaves it: with the identity of its row.
    void Guardada()
    {
        ModVarCon &s = k.estado();
        s.gtAccion.Identidad = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), s.gtAccion.QXACNRO).Identidad;
    }
    // Shows a screen as the one before it would.
    QWidget *Abrir(const QString &pantalla, const QString &anterior = {})
    {
        k.estado().gsFormAnterior = anterior;
        if (!k.kw->Mostrar_Pantalla(pantalla))
            return nullptr;
        return k.kw->Pantalla(pantalla);
    }
    template <class T = QWidget>
    T *w(const QString &nombre)
    {
        return k.u.w<T>(nombre);
    }
    QString texto(const QString &nombre) { return w<QLineEdit>(nombre)->text(); }
    bool marcado(const QString &nombre) { return w<QAbstractButton>(nombre)->isChecked(); }
    // Makes the event loop run once, so a screen's leaving is complete.
    static void Pasar()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    qxtest::Escenario e{true};
    Kawira k;
};

} // namespace kwtest
