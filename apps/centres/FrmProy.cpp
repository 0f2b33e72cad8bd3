#include "apps/centres/FrmProy.h"
#include "apps/centres/MDISoWQ.h"
#include "apps/centres/ModVarCon.h"
#include "apps/shared/AccionUsuario.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsWQ.h"
#include "platform/base/Textos.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

using ModUtil::Carga_Texto;

namespace wq04 {

namespace {

// Common texts telling that the stored application could not be read, and how to read it again.
constexpr int kSinLeer = 202;
constexpr int kLeerDeNuevo = 201;

} // namespace

FrmProy::FrmProy(ModVarCon &g_, MDISoWQ &ventana) : QDialog(&ventana), g(g_), m_ventana(ventana)
{
    setObjectName(QStringLiteral("FrmProy"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(560, 300);
    RelojArena reloj;
    auto *barra = new BarraQK2(this);
    barra->setObjectName(QStringLiteral("BarraQK2"));
    barra->setGeometry(0, 0, width(), 34);
    barra->setTitulo(Carga_Texto(3));
    m_grupo = new QButtonGroup(this);
    const int textos[2] = {4, 5};
    for (int i = 0; i < 2; ++i) {
        m_opcion[i] = new QRadioButton(this);
        m_opcion[i]->setObjectName(QStringLiteral("optDato(%1)").arg(i));
        m_opcion[i]->setGeometry(30, 54 + i * 56, 20, 20);
        m_grupo->addButton(m_opcion[i], i);
        m_textoOpcion[i] = new QLabel(Carga_Texto(textos[i]), this);
        m_textoOpcion[i]->setObjectName(QStringLiteral("Etiqueta(%1)").arg(i));
        m_textoOpcion[i]->setGeometry(56, 54 + i * 56, 480, 20);
        m_textoOpcion[i]->setBuddy(m_opcion[i]);
    }
    m_textoOpcion[2] = new QLabel(Carga_Texto(6), this);
    m_textoOpcion[2]->setObjectName(QStringLiteral("Etiqueta(3)"));
    m_textoOpcion[2]->setGeometry(56, 76, 480, 20);
    m_estado = new QLabel(this);
    m_estado->setObjectName(QStringLiteral("Etiqueta(2)"));
    m_estado->setGeometry(30, 164, 500, 44);
    m_estado->setWordWrap(true);
    // While the application is unread, a click on its notice or on the options, or Enter on the
    // notice, reads it again.
    for (QWidget *w : {static_cast<QWidget *>(m_estado), static_cast<QWidget *>(m_opcion[0]),
                       static_cast<QWidget *>(m_opcion[1]), static_cast<QWidget *>(m_textoOpcion[0]),
                       static_cast<QWidget *>(m_textoOpcion[1]), static_cast<QWidget *>(m_textoOpcion[2])})
        w->installEventFilter(this);
    QFont negrita = m_estado->font();
    negrita.setBold(true);
    m_estado->setFont(negrita);
    const int botones[4] = {9009, 9005, 9010, 9006};
    for (int i = 0; i < 4; ++i) {
        m_boton[i] = new QPushButton(Carga_Texto(botones[i]), this);
        m_boton[i]->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        m_boton[i]->setGeometry(10 + i * 136, 240, 128, 44);
        connect(m_boton[i], &QPushButton::clicked, this, [this, i] { Pulsar_Boton(i); });
    }
    Cargar_Proyecto();
    Estado_Controles();
    Ventanas::Centrar_En_Pantalla(this);
}

void FrmProy::Cargar_Proyecto()
{
    RelojArena reloj;
    ClsWQ gcWQ;
    m_numero = gcWQ.fgi_ID_Proyecto(g.baseWQ(), g.nif(), g.discrimi(), &m_leido);
    if (m_leido && m_numero != 0) {
        g.gtProyecto = gcWQ.fgt_Recupera_Proyecto(g.baseWQ(), g.nif(), g.discrimi(), m_numero);
        m_leido = g.gtProyecto.QXPRIDPRO == m_numero;
    }
    if (!m_leido) {
        // Neither "none" nor a state: what is stored is not known until it is read.
        const QString letra = Textos::Letra_Idioma();
        m_estado->setText(Textos::Texto_Comun(kSinLeer, letra) + u'\n' + Textos::Texto_Comun(kLeerDeNuevo, letra));
        m_estado->setStyleSheet(QString());
        m_estado->show();
        return;
    }
    if (m_numero == 0) {
        m_estado->hide();
        return;
    }
    const bool validado = g.gtProyecto.QXPRVALIDADO;
    m_estado->setText(Carga_Texto(validado ? 75 : 76).toUpper());
    m_estado->setStyleSheet(validado ? QStringLiteral("color: #008000;") : QStringLiteral("color: #FF0000;"));
    m_estado->show();
}

void FrmProy::Estado_Controles()
{
    const bool existe = m_numero != 0;
    // Nothing is begun, opened or deleted while the application could not be read.
    // Both options off: the group lets go of its choice for a moment.
    m_grupo->setExclusive(false);
    m_opcion[0]->setChecked(existe && g.gtProyecto.QXPRSITEMP == u"N");
    m_opcion[1]->setChecked(existe && g.gtProyecto.QXPRSITEMP == u"E");
    m_grupo->setExclusive(true);
    for (QRadioButton *o : m_opcion)
        o->setEnabled(m_leido && !existe);
    // Unread, the company type looks off too: its options cannot be chosen.
    for (QLabel *l : m_textoOpcion)
        l->setEnabled(m_leido);
    // The notice takes the focus while it waits for a click or Enter.
    m_estado->setFocusPolicy(m_leido ? Qt::NoFocus : Qt::StrongFocus);
    if (!m_leido)
        m_estado->setFocus(Qt::OtherFocusReason);
    const bool activos[3] = {m_leido && !existe, m_leido && existe, m_leido && existe};
    const char *iconos[3][2] = {{"NUEVO", "NUEVODES"}, {"MODIFICAR", "MODIFDES"}, {"BORRAR", "BORRARDES"}};
    for (int i = 0; i < 3; ++i) {
        m_boton[i]->setEnabled(activos[i]);
        m_boton[i]->setIcon(Iconos::Icono(QLatin1String(iconos[i][activos[i] ? 0 : 1])));
    }
}

bool FrmProy::eventFilter(QObject *objeto, QEvent *evento)
{
    if (!m_leido) {
        const bool clic = evento->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton;
        const bool intro = objeto == m_estado && evento->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Return
                || static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Enter);
        if (clic || intro) {
            Releer();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmProy::Releer()
{
    Cargar_Proyecto();
    Estado_Controles();
    if (!m_leido)
        return;
    // Read: the focus on what may be done now.
    QWidget *siguiente = m_opcion[0]->isEnabled() ? static_cast<QWidget *>(m_opcion[0])
                                                  : m_boton[m_boton[1]->isEnabled() ? 1 : 3];
    siguiente->setFocus(Qt::OtherFocusReason);
}

void FrmProy::Pulsar_Boton(int indice)
{
    switch (indice) {
    case 0:
        Nuevo();
        break;
    case 1:
        Modificar();
        break;
    case 2:
        Borrar();
        break;
    case 3:
        Pantalla_Principal();
        break;
    default:
        break;
    }
}

void FrmProy::Nuevo()
{
    RelojArena reloj;
    if (!m_opcion[0]->isChecked() && !m_opcion[1]->isChecked()) {
        g.Mostrar(1, 5001, clsMensaje::Error, clsMensaje::BotonAceptar, this);
        return;
    }
    const Ajustes &a = g.sesion.ajustes;
    ClsWQ gcWQ;
    const T_clsWQ nueva = gcWQ.fgt_Inicializa_Proyecto(
        g.nif(), g.discrimi(), g.baseGeneral(), g.baseWQ(), a.codigo(QStringLiteral("SERWQ")),
        a.codigo(QStringLiteral("TIPWQ")), a.codigo(QStringLiteral("SUBWQ")), a.codigo(QStringLiteral("AÑO")));
    // Without its number (the file could not be read: told) nothing opens and the window stays.
    if (nueva.QXPRIDPRO <= 0)
        return;
    g.gsModoProyecto = QStringLiteral("NUEVO");
    g.gtProyecto = nueva;
    g.gtProyecto.QXPRSITEMP = m_opcion[0]->isChecked() ? QStringLiteral("N") : QStringLiteral("E");
    accept();
}

void FrmProy::Modificar()
{
    RelojArena reloj;
    // Opened as stored now, only while it is the very row the window read: the application is read
    // again. One another copy of the program deleted, perhaps storing the entity's application of
    // its own since, is told (common texts 40 and 43) and the window shows what is stored; one that
    // could not be read opens nothing, and the window says so.
    const T_clsWQ mostrada = g.gtProyecto;
    Cargar_Proyecto();
    const bool abrir = m_leido
        && AccionUsuario::Es_La_Listada(this, m_numero == mostrada.QXPRIDPRO, g.gtProyecto.Identidad,
                                        mostrada.Identidad);
    if (!abrir) {
        Estado_Controles();
        return;
    }
    g.gsModoProyecto = QStringLiteral("MODIFICAR");
    accept();
}

void FrmProy::Borrar()
{
    RelojArena reloj;
    if (g.Mostrar(1, 5002, clsMensaje::Pregunta, clsMensaje::SiNo, this) != clsMensaje::Si
        || g.Mostrar(1, 5003, clsMensaje::Pregunta, clsMensaje::SiNo, this) != clsMensaje::Si)
        return;
    // The application goes together with its other documents, and only while it is stored, the
    // very row the window read: one another copy of the program deleted, perhaps storing the
    // entity's application of its own since, is told (common texts 40 and 42) and nothing is
    // deleted. The window then shows what is stored.
    ClsWQ gcWQ;
    const T_clsWQ &p = g.gtProyecto;
    AccionUsuario::Escribir(
        this, g.baseWQ(), gcWQ.Padre_Proyecto(p),
        [&] { return gcWQ.pg_Borrar_Proyecto(g.baseWQ(), g.nif(), g.discrimi(), p.QXPRIDPRO, p.Identidad); },
        AccionUsuario::Aviso::Borrar);
    Cargar_Proyecto();
    Estado_Controles();
}

void FrmProy::Pantalla_Principal()
{
    // The main window enables its toolbar again as the window closes.
    reject();
}

} // namespace wq04
