#include "apps/centres/FrmPN5.h"
#include "apps/centres/FrmOD.h"
#include "apps/centres/ModProyecto.h"
#include "apps/centres/ModVarCon.h"
#include "apps/centres/PaginasWQ.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/shared/SitioLista.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsWQ.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using ModUtil::Carga_Texto;

namespace wq04 {

namespace {

// The list's column of the document's number.
constexpr int kNumero = 9;

const QStringList &Criterios()
{
    static const QStringList d{"QXPRDOC11", "QXPRDOC12", "QXPRDOC13", "QXPRDOC14", "QXPRDOC15"};
    return d;
}

QLabel *Plazo(int indice, QWidget *padre)
{
    auto *l = new QLabel(Carga_Texto(84), padre);
    l->setObjectName(QStringLiteral("Etiqueta(%1)").arg(indice));
    QFont negrita = l->font();
    negrita.setBold(true);
    l->setFont(negrita);
    return l;
}

} // namespace

FrmPN5::FrmPN5(PaginasWQ &paginas) : PaginaWQ(5, 53, paginas)
{
    auto *capa = new QVBoxLayout(m_contenido);
    capa->setContentsMargins(4, 4, 4, 4);
    m_pestanas = new QTabWidget(m_contenido);
    m_pestanas->setObjectName(QStringLiteral("Pestanas"));
    capa->addWidget(m_pestanas);

    // The check boxes stay hidden: the page lists the documents and carries their flags.
    auto documento = [this](const QString &campo, int etiqueta, int texto, QWidget *padre, QVBoxLayout *columna) {
        auto *casilla = new QCheckBox(padre);
        casilla->setObjectName(campo);
        casilla->hide();
        m_documentos.insert(campo, casilla);
        columna->addWidget(Etiqueta(etiqueta, padre, QStringLiteral("• ") + Carga_Texto(texto)));
    };

    auto *criterios = new QWidget;
    auto *c0 = new QVBoxLayout(criterios);
    for (int i = 0; i < 5; ++i)
        documento(Criterios().at(i), i, 55 + i, criterios, c0);
    c0->addStretch(1);
    c0->addWidget(Plazo(18, criterios));
    m_pestanas->addTab(criterios, QString());

    auto *hechos = new QWidget;
    auto *c1 = new QVBoxLayout(hechos);
    int etiqueta = 5;
    for (int h = 0; h < 3; ++h) {
        m_frame[h] = new QWidget(hechos);
        m_frame[h]->setObjectName(QStringLiteral("Frame(%1)").arg(h));
        auto *columna = new QVBoxLayout(m_frame[h]);
        columna->setContentsMargins(0, 0, 0, 0);
        for (const QString &campo : ModProyecto::Documentos_Hecho(h + 1)) {
            documento(campo, etiqueta, 56 + etiqueta, m_frame[h], columna);
            ++etiqueta;
        }
        c1->addWidget(m_frame[h]);
    }
    c1->addStretch(1);
    c1->addWidget(Plazo(19, hechos));
    m_pestanas->addTab(hechos, QString());

    auto *otros = new QWidget;
    auto *c2 = new QVBoxLayout(otros);
    m_grid = new GridEX(otros);
    m_grid->setObjectName(QStringLiteral("GridOD"));
    m_grid->installEventFilter(this);
    m_grid->setReleer([this] {
        RelojArena reloj;
        Releer_Documentos();
    });
    connect(m_grid, &GridEX::lecturaCambiada, this, [this] { pm_Estado_Botones(); });
    c2->addWidget(m_grid, 1);
    auto *fila = new QHBoxLayout;
    const char *textos[3] = {"Nuevo", "Modificar", "Borrar"};
    for (int i = 4; i <= 6; ++i) {
        QPushButton *b = Boton(i);
        b->setText(QLatin1String(textos[i - 4]));
        b->setMinimumSize(110, 34);
        fila->addWidget(b);
    }
    fila->addStretch(1);
    c2->addLayout(fila);
    m_pestanas->addTab(otros, QString());
    // The captions are too long for one line: each tab carries its caption as a label of several
    // lines (a click on it is a click on the tab).
    const int captions[3] = {54, 60, 74};
    for (int t = 0; t < 3; ++t) {
        auto *texto = new QLabel(Carga_Texto(captions[t]));
        texto->setObjectName(QStringLiteral("Pestana(%1)").arg(t));
        texto->setWordWrap(true);
        texto->setAttribute(Qt::WA_TransparentForMouseEvents);
        texto->setFixedWidth(220);
        texto->setFixedHeight(texto->heightForWidth(220));
        m_pestanas->tabBar()->setTabButton(t, QTabBar::LeftSide, texto);
    }

    // Only the documents of the chosen fact show.
    const int hecho = ModProyecto::Hecho(g.gtProyecto);
    for (int h = 0; h < 3; ++h)
        m_frame[h]->setVisible(h + 1 == hecho);
    m_pestanas->setCurrentIndex(0);
}

void FrmPN5::Activar()
{
    // The page shows the documents stored for the application opened, while it is still stored.
    if (!Releer_Documentos())
        return;
    PaginaWQ::Activar();
}

bool FrmPN5::Releer_Documentos()
{
    // The documents stored under the application's number are another application's once another
    // copy of the program deleted this one, perhaps storing the entity's application since.
    return g.gcRegistro.Lee_Junto(this, [this] { Cargar_Documentos(); });
}

void FrmPN5::Cargar_Documentos()
{
    pm_Cargar_Grid();
    pm_Estado_Botones();
}

QStringList FrmPN5::Documentos_Visibles() const
{
    QStringList d = Criterios();
    for (int h = 0; h < 3; ++h) {
        if (!m_frame[h]->isHidden()) {
            d += ModProyecto::Documentos_Hecho(h + 1);
            break;
        }
    }
    return d;
}

void FrmPN5::pm_Cargar_Datos()
{
    const QStringList visibles = Documentos_Visibles();
    g.gtProyecto.Visita([&](const QString &nombre, Tipo_Campo, const auto &valor) {
        if constexpr (std::is_same_v<std::decay_t<decltype(valor)>, bool>)
            if (visibles.contains(nombre))
                m_documentos.value(nombre)->setChecked(valor);
    });
}

void FrmPN5::pm_Recoger_Datos()
{
    const QStringList visibles = Documentos_Visibles();
    g.gtProyecto.Visita([&](const QString &nombre, Tipo_Campo, auto &valor) {
        if constexpr (std::is_same_v<std::decay_t<decltype(valor)>, bool>)
            if (visibles.contains(nombre))
                valor = m_documentos.value(nombre)->checkState() != Qt::Unchecked;
    });
}

void FrmPN5::pm_Cargar_Grid()
{
    m_grid->setBaseDatos(g.baseWQ());
    // With each document's identity: a document is changed or deleted only while it is the row
    // shown.
    m_grid->setOrigen(QStringLiteral("SELECT QXODNIF, QXODDISCRIMI, QXODSERV, QXODTIPO, QXODSUBTIPO, QXODANIO,"
                                     " QXODNUMEXP, QXODIDPRO, QXODIDDOC, QXODDOC, QXODDES, %1 FROM DBQXWQOD"
                                     " WHERE QXODNIF = ? AND QXODDISCRIMI = ? AND QXODIDPRO = ? ORDER BY QXODDES")
                          .arg(db::identityColumn(QStringLiteral("DBQXWQOD"))),
                      {g.nif(), g.discrimi(), g.Con_Sus_Filas().QXPRIDPRO});
    m_grid->Reenlazar();
    m_grid->setTablaEdicion(QStringLiteral("DBQXWQOD"), {QStringLiteral("QXODNIF"), QStringLiteral("QXODDISCRIMI"),
                                                         QStringLiteral("QXODIDPRO"), QStringLiteral("QXODIDDOC")});
    for (int col = 1; col <= 10 && col <= m_grid->columnas(); ++col)
        m_grid->setColumnaVisible(col, false);
    if (m_grid->columnas() >= 11)
        m_grid->setTitulo(11, Carga_Texto(79));
    Ancho_Descripcion();
}

void FrmPN5::Ancho_Descripcion()
{
    if (m_grid->columnas() >= 11)
        m_grid->setAnchoPixeles(11, std::max(100, m_grid->width() - Ventanas::Twips_A_Pixeles(300)));
}

bool FrmPN5::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grid && evento->type() == QEvent::Resize)
        Ancho_Descripcion();
    return PaginaWQ::eventFilter(objeto, evento);
}

void FrmPN5::pm_Estado_Botones()
{
    // Nothing is added to, changed in or deleted from a list that could not be read.
    const bool leida = m_grid->leida();
    const bool filas = leida && m_grid->filas() > 0;
    pm_Estado_Boton(4, leida);
    pm_Estado_Boton(5, filas);
    pm_Estado_Boton(6, filas);
}

void FrmPN5::pm_Estado_Boton(int indice, bool activo)
{
    QPushButton *b = Boton(indice);
    b->setEnabled(activo);
    const char *iconos[3][2] = {{"NUEVO", "NUEVODES"}, {"MODIFICAR", "MODIFDES"}, {"BORRAR", "BORRARDES"}};
    if (indice >= 4 && indice <= 6)
        b->setIcon(Iconos::Icono(QLatin1String(iconos[indice - 4][activo ? 0 : 1])));
}

void FrmPN5::Boton_Click(int indice)
{
    switch (indice) {
    case 1:
        Validar_Grabar_Y_Salir();
        break;
    case 4:
        if (m_grid->leida())
            Documento(QStringLiteral("NUEVA"));
        break;
    case 5:
        if (m_grid->leida() && m_grid->filas() > 0)
            Documento(QStringLiteral("MODIFICAR"));
        break;
    case 6:
        Borrar_Documento();
        break;
    default:
        PaginaWQ::Boton_Click(indice);
        break;
    }
}

void FrmPN5::Documento(const QString &modo)
{
    if (modo == u"MODIFICAR") {
        if (m_grid->filaActual() == 0)
            m_grid->primeraFila();
        // A document opens as stored now: the list is read again in one read with the check of the
        // application, and the document found in it by its number and identity. One another copy
        // of the program deleted, perhaps storing another under its number since, is told over the
        // list read again; an application it deleted, the application window; a list that could
        // not be read says so, and nothing opens.
        if (g.gcRegistro.Abre_Fila(this, *m_grid, {kNumero}, [this] { Cargar_Documentos(); })
            != AccionUsuario::Estado::Guardado)
            return;
    }
    const SitioLista sitio = SitioLista::De(*m_grid, kNumero);
    FrmOD dialogo(g, modo, *m_grid, this);
    // A new document whose number could not be read opens nothing.
    if (!dialogo.leido())
        return;
    dialogo.exec();
    m_otraDOC = dialogo.documento();
    // The list read again; an application the dialog's store found gone (told) leaves the pages,
    // untold.
    if (!Releer_Documentos())
        return;
    // The document just written is the current row; left unwritten, the one the user came from.
    bool ok = false;
    const qint64 numero = m_otraDOC.toLongLong(&ok);
    sitio.Situar(*m_grid, kNumero, ok ? QVariant(numero) : QVariant());
}

void FrmPN5::Borrar_Documento()
{
    if (!m_grid->leida() || m_grid->filas() == 0)
        return;
    if (g.Mostrar(1, 5002, clsMensaje::Pregunta, clsMensaje::SiNo, this) != clsMensaje::Si
        || g.Mostrar(1, 5003, clsMensaje::Pregunta, clsMensaje::SiNo, this) != clsMensaje::Si)
        return;
    if (m_grid->filaActual() == 0)
        m_grid->primeraFila();
    // Deleted only while it is still the row the list shows, with the application opened (its very
    // row): a document another copy of the program deleted meanwhile, perhaps storing another under
    // its number since, is told, nothing is deleted and the list shows what is stored; an
    // application it deleted, perhaps storing the entity's application since, is told, and the
    // list read again leaves the pages for the application window. After a delete the list stands
    // on its last row; where nothing was deleted, on the row it stood on.
    const SitioLista sitio = SitioLista::De(*m_grid, kNumero);
    m_grid->setPermitirBorrar(true);
    const AccionUsuario::Resultado r = g.gcRegistro.Escribir(
        this, [this] { return m_grid->borrar(); }, m_grid->filaLeida(m_grid->filaActual()), AccionUsuario::Aviso::Borrar);
    m_grid->setPermitirBorrar(false);
    if (!Releer_Documentos())
        return;
    if (r == AccionUsuario::Resultado::Fallo)
        sitio.Situar(*m_grid, kNumero);
    else if (m_grid->filas() > 0)
        m_grid->ultimaFila();
}

bool FrmPN5::fmb_Valida_Proyecto()
{
    const auto fallo = ModProyecto::Valida_Proyecto(g.gtProyecto);
    if (!fallo)
        return true;
    g.Mostrar(fallo->titulo, fallo->texto, clsMensaje::Exclamacion, clsMensaje::BotonAceptar, this);
    if (g.Mostrar(6005, 5200, clsMensaje::Pregunta, clsMensaje::SiNo, this) == clsMensaje::Si)
        m_paginas.Corregir(this, fallo->campo);
    return false;
}

void FrmPN5::Validar_Grabar_Y_Salir()
{
    RelojArena reloj;
    pm_Recoger_Datos();
    if (!fmb_Valida_Proyecto())
        return;
    if (g.Grabar_Proyecto(true, this))
        m_paginas.Terminar(this);
}

} // namespace wq04
