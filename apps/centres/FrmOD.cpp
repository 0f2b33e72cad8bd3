#include "apps/centres/FrmOD.h"
#include "apps/shared/Multilinea.h"
#include "apps/centres/ModVarCon.h"
#include "apps/shared/AccionUsuario.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsWQ.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace wq04 {

FrmOD::FrmOD(ModVarCon &g_, const QString &modo, GridEX &grid, QWidget *parent)
    : QDialog(parent), g(g_), m_modo(modo), m_grid(grid)
{
    setObjectName(QStringLiteral("FrmOD"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Ventanas::Twips_A_Pixeles(7800), Ventanas::Twips_A_Pixeles(3735));
    auto *barra = new BarraQK2(this);
    barra->setObjectName(QStringLiteral("BarraQK2"));
    barra->setGeometry(0, 0, width(), 40);
    barra->setTitulo(Carga_Texto(82));
    barra->setSubtitulo(Carga_Texto(m_modo == u"NUEVA" ? 80 : 81));
    m_lblProyecto = new QLabel(this);
    m_lblProyecto->setObjectName(QStringLiteral("LblProyecto"));
    m_lblProyecto->setGeometry(10, 44, width() - 20, 18);
    QFont negrita = m_lblProyecto->font();
    negrita.setBold(true);
    m_lblProyecto->setFont(negrita);
    m_lblProyecto->setStyleSheet(QStringLiteral("color: #000080;"));
    auto *etiqueta = new QLabel(Carga_Texto(79), this);
    etiqueta->setObjectName(QStringLiteral("Etiqueta(0)"));
    etiqueta->setGeometry(10, 66, 120, 18);
    m_descripcion = new QPlainTextEdit(this);
    m_descripcion->setObjectName(QStringLiteral("QXODDES"));
    m_descripcion->setGeometry(10, 86, width() - 20, height() - 136);
    m_descripcion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_descripcion->setTabChangesFocus(true);
    Campos::Resaltar(m_descripcion);
    // The length limits what is typed or pasted; a stored description is shown whole.
    Campos::Filtrar(m_descripcion, Campos::Filtro::Cualquiera, kLongitud);
    m_numero = new QLineEdit(this);
    m_numero->setObjectName(QStringLiteral("QXODIDDOC"));
    m_numero->hide();
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(Carga_Texto(9001 + i), this);
        b->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        b->setGeometry(width() - 250 + i * 120, height() - 44, 110, 34);
        connect(b, &QPushButton::clicked, this, [this, i] { Pulsar_Boton(i); });
    }
    Ventanas::Centrar_En_Pantalla(this);
    pm_Cargar_Datos();
}

void FrmOD::pm_Cargar_Datos()
{
    if (const QString tipo = g.Tipo_Empresa(); !tipo.isEmpty())
        m_lblProyecto->setText(tipo);
    if (m_modo == u"NUEVA") {
        // Numbered among the application's stored documents: an application never stored has none,
        // whatever another copy of the program stored under the number it was given.
        ClsWQ gcWQ;
        const qint32 numero =
            gcWQ.fgl_Obten_Numero_OD(g.baseWQ(), g.nif(), g.discrimi(), g.Con_Sus_Filas().QXPRIDPRO);
        m_leido = numero > 0;
        m_numero->setText(QString::number(numero));
        m_otraDOC.clear();
        m_descripcion->clear();
    } else {
        m_numero->setText(m_grid.valor(9).toString());
        m_otraDOC = m_numero->text();
        m_fila = m_grid.filaLeida(m_grid.filaActual());
        const QVariant descripcion = m_grid.valor(11);
        m_guardada = descripcion.isValid() ? descripcion.toString() : QString();
        Multilinea::Poner(m_descripcion, m_guardada);
        m_mostrada = Multilinea::Texto(m_descripcion);
    }
}

bool FrmOD::mbDatosObligatorios()
{
    if (!Multilinea::Texto(m_descripcion).isEmpty())
        return true;
    g.Mostrar(6004, 5005, clsMensaje::Exclamacion, clsMensaje::BotonAceptar, this);
    m_descripcion->setFocus();
    return false;
}

void FrmOD::Pulsar_Boton(int indice)
{
    if (indice == 0)
        Aceptar();
    else
        reject();
}

void FrmOD::Aceptar()
{
    if (!mbDatosObligatorios())
        return;
    RelojArena reloj;
    const bool nueva = m_modo == u"NUEVA";
    // The document belongs to an application: one never stored is stored first.
    if (nueva && g.Nuevo() && !g.Grabar_Proyecto(g.gtProyecto.QXPRVALIDADO, this))
        return;
    // Only while the application is still stored, the very one opened (not another stored since
    // under its number), and a document changed is the very row the list read (another copy of the
    // program may have deleted either, perhaps storing another under its number): one gone is told
    // and never stored again.
    const auto escribir = [&] { return Escribir_Fila(nueva); };
    const AccionUsuario::Resultado r =
        g.gcRegistro.Escribir(this, escribir, nueva ? RegistroAbierto::Fila() : RegistroAbierto::Fila(m_fila));
    const bool escrito = r == AccionUsuario::Resultado::Hecho;
    m_grid.setPermitirAnadir(false);
    m_grid.setPermitirModificar(false);
    if (!escrito) {
        // The description stays for another try. The list goes back to what is stored; for an
        // application another copy deleted, to none of the documents now stored under its number,
        // which are another application's.
        m_solicitudBorrada = m_solicitudBorrada || (r == AccionUsuario::Resultado::Sin_Padre && g.gcRegistro.Borrado_Por_Otra_Copia());
        if (m_solicitudBorrada) {
            m_grid.Limpiar();
            return;
        }
        m_grid.Reenlazar();
        if (const int f = m_grid.buscarFila(9, m_numero->text().toLongLong()))
            m_grid.setFilaActual(f);
        return;
    }
    m_otraDOC = m_numero->text();
    accept();
}

bool FrmOD::Escribir_Fila(bool nueva)
{
    const T_clsWQ &p = g.gtProyecto;
    bool escrito = false;
    if (nueva) {
        m_grid.setPermitirAnadir(true);
        escrito = m_grid.nuevaFila();
    } else {
        m_grid.setPermitirModificar(true);
        escrito = m_grid.filaActual() > 0;
    }
    if (escrito) {
        // A new row takes the application's key and codes; a changed one keeps what it has and
        // only its description changes.
        if (nueva) {
            const QVariantList valores{p.QXPRNIF,     p.QXPRDISCRIMI, p.QXPRSERV,   p.QXPRTIPO,
                                       p.QXPRSUBTIPO, p.QXPRANIO,     p.QXPRNUMEXP, p.QXPRIDPRO,
                                       m_numero->text().toLongLong(), true};
            for (int col = 1; col <= valores.size(); ++col)
                m_grid.setValor(col, valores.at(col - 1));
        }
        // A description left as it was shown keeps its stored line breaks.
        const QString texto = Multilinea::Texto(m_descripcion);
        m_grid.setValor(11, !nueva && texto == m_mostrada ? m_guardada : texto);
        escrito = m_grid.grabar();
    }
    return escrito;
}

} // namespace wq04
