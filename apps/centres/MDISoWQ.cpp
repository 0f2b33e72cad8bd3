/*
 * Runs the main window's toolbar: the application window fills the shared state m_g, the pages
 * then work on that same state, and the print button goes to the draft report. Other buttons are
 * left to the base class. The toolbar is disabled before the application window opens and enabled
 * here again only if that window is dismissed.
 */
#include "apps/centres/MDISoWQ.h"
#include "apps/centres/FrmProy.h"
#include "platform/report/ReportControl.h"

#include <QMdiArea>

MDISoWQ::MDISoWQ(Sesion &sesion, QWidget *parent)
    : VentanaPrograma(Descripcion(), sesion, parent), m_g(sesion), m_paginas(*this, m_g),
      m_informe(std::make_unique<report::ReportControl>())
{
    area()->setFocusPolicy(Qt::NoFocus);
}

// Defined here, where ReportControl is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
MDISoWQ::~MDISoWQ() = default;

const DescripcionPrograma &MDISoWQ::Descripcion()
{
    // The PROYECTOS and IMPRIMIR keys must match those Barra_ButtonClick compares; mtImprimir
    // reads the RPT entry to locate its template.
    static const DescripcionPrograma d{
        QStringLiteral("WQ04"),
        QStringLiteral("MDISoWQ"),
        QStringLiteral("0AWQ"),
        {{"Parametros", "BASGEN"}, {"Parametros", "BASWQ"}, {"Parametros", "BASAX"}, {"CODIGOS", "SERWQ"},
         {"CODIGOS", "TIPWQ"}, {"CODIGOS", "SUBWQ"}, {"CODIGOS", "AÑO"}, {"RPT", "UBICA"}},
        {
            {QStringLiteral("SALIR"), QStringLiteral("SALIR"), QStringLiteral("SALIRDES"), 8001},
            {},
            {QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOSDES"), 5018},
            {},
            {QStringLiteral("IMPRIMIR"), QStringLiteral("IMPRIMIR"), QStringLiteral("IMPRIMIRDES"), 8003},
        }};
    return d;
}

void MDISoWQ::Barra_ButtonClick(const QString &clave)
{
    if (clave == u"PROYECTOS") {
        Estado_Barra(false);
        wq04::FrmProy ventana(m_g, *this);
        if (ventana.exec() == QDialog::Accepted) {
            m_g.gcRegistro.Abierto();
            m_paginas.Mostrar(1);
        } else {
            Estado_Barra(true); // "Pantalla Principal", or the window dismissed by its key
        }
    } else if (clave == u"IMPRIMIR") {
        mtImprimir();
    } else {
        VentanaPrograma::Barra_ButtonClick(clave);
    }
}
