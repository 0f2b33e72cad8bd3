#include "apps/training/screens/FrmRAc.h"
#include "apps/training/criteria/CentrosAccion.h"
#include "apps/training/screens/DatosPersona.h"
#include "apps/training/screens/ReglasAccion.h"
#include "apps/training/screens/Transaccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/training/ClsKW.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Ventanas.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw04 {

FrmRAc::FrmRAc(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmRAc"))
{
    m_persona = new DatosPersona(estado, this, true);

    const Marco m = Disponer_Marco(QMargins(16, 8, 16, 0));
    m.cuerpo->addLayout(m_persona->Cabecera_Entidad(false));
    m.cuerpo->addSpacing(12);
    m.cuerpo->addWidget(Etiqueta(0));
    m.cuerpo->addLayout(m_persona->Disposicion(true));
    m.cuerpo->addStretch();
    QPushButton *anterior = Boton(0, 9003), *cancelar = Boton(1, 9002), *siguiente = Boton(2, 9004);
    for (QPushButton *b : {anterior, cancelar, siguiente})
        m.pie->addWidget(b);
    connect(anterior, &QPushButton::clicked, this, &FrmRAc::Anterior);
    connect(cancelar, &QPushButton::clicked, this, &FrmRAc::Cancelar);
    connect(siguiente, &QPushButton::clicked, this, &FrmRAc::Siguiente);

    Carga_Datos();
    Inicializa_Pantalla();
}

// The person stored for the action itself once it has one; before that, the person of the action
// last opened from the action list in this run (a new action starts from it; none when no action
// was opened). It is stored under the current action's own number. Unread, the screen is not shown.
void FrmRAc::Carga_Datos()
{
    const qint32 propia = m_estado.gtAccion.QXACNRO;
    const QVariantList f = Consultas::Fila(
        m_estado.baseKW(),
        QStringLiteral("SELECT QXRANOMAPE, QXRADNI, QXRALETRA, QXRATFNO, QXRAFAX, QXRAEMAIL, QXRADIR FROM DBQXKWRA"
                       " WHERE QXRANIF = ? AND QXRADISCRIMI = ? AND QXRANRO IN (?, ?)"
                       " ORDER BY CASE QXRANRO WHEN ? THEN 0 ELSE 1 END LIMIT 1"),
        {m_estado.nif(), m_estado.discrimi(), propia, m_estado.giNroAccion, propia}, &m_registroLeido);
    m_persona->Mostrar(f);
}

void FrmRAc::Inicializa_Pantalla()
{
    QString titulo = Texto(813);
    titulo.chop(1);
    m_titulo->setTitulo(titulo.toUpper());
    const int etiquetas[3][2] = {{0, 813}, {1, 802}, {2, 803}};
    for (const auto &e : etiquetas)
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(e[0]))->setText(Texto(e[1]));
}

bool FrmRAc::Graba_Responsable()
{
    const T_Responsable p = m_persona->Leer();
    return Consultas::Ejecutar(
        m_estado.baseKW(),
        QStringLiteral("INSERT INTO DBQXKWRA (QXRANIF, QXRADISCRIMI, QXRANRO, QXRANOMAPE, QXRADNI,"
                       " QXRALETRA, QXRATFNO, QXRAFAX, QXRAEMAIL, QXRADIR)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT (QXRANIF, QXRADISCRIMI, QXRANRO) DO UPDATE SET"
                       " QXRANOMAPE = excluded.QXRANOMAPE, QXRADNI = excluded.QXRADNI,"
                       " QXRALETRA = excluded.QXRALETRA, QXRATFNO = excluded.QXRATFNO,"
                       " QXRAFAX = excluded.QXRAFAX, QXRAEMAIL = excluded.QXRAEMAIL,"
                       " QXRADIR = excluded.QXRADIR"),
        {m_estado.nif(), m_estado.discrimi(), m_estado.gtAccion.QXACNRO, p.NOMAPE, p.DNI, p.LETRA, p.TFNO, p.FAX,
         p.EMAIL, p.DIR});
}

QString FrmRAc::Pantalla_Criterios(const T_clsKW &a)
{
    return a.QXACTIPOAC == 21 ? QStringLiteral("FrmCriB") : QStringLiteral("FrmCri");
}

// The rules were judged on the budget, on page 3/3 and on the criteria against the rows of then;
// they are judged again on the rows as stored now, in the order of the path.
bool FrmRAc::Valida_Accion(T_clsKW &guardada, Fallo &fallo)
{
    bool leidas = true;
    return ClsKW().Valida_Accion(
               m_estado.baseKW(), m_estado.nif(), m_estado.discrimi(), m_estado.gtAccion.QXACNRO,
               [&](const T_clsKW &a) {
                   fallo = {ReglasAccion::Valida_Costes(a), std::nullopt};
                   if (!fallo.regla && Pantalla_Criterios(a) == u"FrmCri")
                       fallo.criterio = CentrosAccion::Valida_Guardados(m_estado);
                   leidas = !fallo.criterio || fallo.criterio->prueba != 0;
                   return !fallo;
               },
               guardada)
        && leidas;
}

bool FrmRAc::Grabar(Fallo &fallo)
{
    T_clsKW guardada;
    fallo = {};
    if (!Escribir_Accion(this, m_estado, [&] { return Graba_Responsable() && Valida_Accion(guardada, fallo); }))
        return false;
    m_estado.gtAccion = guardada;
    m_estado.costesSinLeer.clear();
    return true;
}

// The management limits are typed on the budget, the subsidy on page 3/3, the work centres on the
// criteria (shown as their own check shows it): each shows the action as stored, and the path leads
// back here.
void FrmRAc::Corregir(const Fallo &fallo)
{
    const QString porque = QStringLiteral("\n\n") + Texto(5097);
    if (fallo.criterio) {
        Aviso(6001, Texto(fallo.criterio->texto) + porque);
        m_estado.criterioPendiente = fallo.criterio;
        Pasar_A(QStringLiteral("FrmCri"));
        return;
    }
    const bool subvencion = fallo.regla == 5026;
    Aviso(subvencion ? 6005 : 6007, Texto(fallo.regla) + porque);
    Pasar_A(subvencion ? QStringLiteral("FrmPN6") : QStringLiteral("FrmPN7"));
}

void FrmRAc::Siguiente()
{
    if (!m_persona->Valida())
        return;
    Fallo fallo;
    {
        RelojArena reloj;
        if (!Grabar(fallo))
            return;
    }
    if (fallo) {
        Corregir(fallo);
        return;
    }
    if (Pregunta(6012, Texto(5099))) {
        m_estado.gsModo = QStringLiteral("ASISTENTE");
        Pasar_A(QStringLiteral("FrmPN1"));
    } else {
        Pasar_A(QStringLiteral("FrmAccion"));
    }
}

void FrmRAc::Anterior()
{
    Pasar_A(Pantalla_Criterios(m_estado.gtAccion));
}

void FrmRAc::Cancelar()
{
    Pasar_A(QStringLiteral("FrmAccion"));
}

} // namespace kw04
