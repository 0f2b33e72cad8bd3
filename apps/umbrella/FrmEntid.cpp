#include "apps/umbrella/FrmEntid.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/Asistente.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/db/ReadAhead.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QToolButton>

using ModUtil::Carga_Texto;
using Ventanas::Twips;

namespace {

// The thirteen columns of the entity rows, then the identity of each row (kept hidden by the
// list), so that a delete or choice from the list finds the very entity listed and not another
// stored since under its key.
QString Origen()
{
    return QStringLiteral("SELECT DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_DNIRESPON,"
                          " DG_RESPONSA, DG_DOMSOCIAL, DG_MUNSOCIAL, DG_CPOSSOCIAL, DG_EMAIL, DG_TFNO, DG_FAX, ")
        + db::identityColumn(QStringLiteral("DBQXDAGE")) + QStringLiteral(" FROM DBQXDAGE");
}

// The last column the list shows or keeps hidden for the screens, before the identity.
constexpr int kUltimaColumna = 13;

QString texto(const QVariant &v)
{
    return v.isValid() ? v.toString() : QString();
}

} // namespace

FrmEntid::FrmEntid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmEntid"));
    RelojArena reloj;
    m_titulo = new BarraQK2(this);
    m_titulo->setObjectName(QStringLiteral("BarraQK21"));
    m_entidades = new GridEX(this);
    m_entidades->setObjectName(QStringLiteral("Entidades"));
    m_pie = new BarraQK2(this);
    m_pie->setObjectName(QStringLiteral("BarraQK22"));
    for (int i = 0; i < 5; ++i) {
        // Graphical buttons: the picture above its caption.
        m_boton[i] = new QToolButton(this);
        m_boton[i]->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        m_boton[i]->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        m_boton[i]->setIconSize(QSize(24, 24));
        connect(m_boton[i], &QToolButton::clicked, this, [this, i] { Pulsar_Boton(i); });
    }
    connect(m_entidades, &GridEX::dobleClic, this, [this] { Pulsar_Boton(0); });
    m_entidades->setReleer([this] {
        RelojArena reloj;
        Carga_Grid();
    });
    Inicializa_Pantalla();
}

void FrmEntid::Inicializa_Pantalla()
{
    setFixedSize(788, 502);
    m_titulo->setGeometry(Twips(120, 240, 11535, 360));
    m_titulo->setEstilo(BarraQK2::Estilo::Azul);
    m_entidades->setGeometry(Twips(120, 600, 11535, 5040)); // ends where the strip below begins
    m_pie->setGeometry(Twips(120, 5640, 11535, 240));
    m_pie->setEstilo(BarraQK2::Estilo::Claro);

    struct Boton { const char *icono; QRect sitio; };
    const Boton botones[5] = {
        {"SELEC", Twips(120, 6480, 1215, 855)},
        {"NUEVO", Twips(1440, 6480, 1215, 855)},
        {"MODIFICAR", Twips(5880, 6480, 1215, 855)},
        {"BORRAR", Twips(2760, 6480, 1215, 855)},
        {"PANPRIN", Twips(9900, 6480, 1755, 855)}, // wide enough for its caption
    };
    for (int i = 0; i < 5; ++i) {
        m_boton[i]->setIcon(Iconos::Icono(QLatin1String(botones[i].icono)));
        m_boton[i]->setGeometry(botones[i].sitio);
    }
    m_boton[2]->setVisible(false); // kept for its index; it has no action
    Carga_Textos();
}

void FrmEntid::Carga_Textos()
{
    m_titulo->setTitulo(Carga_Texto(201));
    m_pie->setTitulo(Carga_Texto(214));
    const int textos[5] = {6010, 6011, 6012, 6013, 6014};
    for (int i = 0; i < 5; ++i)
        m_boton[i]->setText(Carga_Texto(textos[i]));
}

void FrmEntid::Activar()
{
    RelojArena reloj;
    Carga_Grid();
}

int FrmEntid::Fila_De(const QString &nif, const QString &discri) const
{
    if (nif.isEmpty())
        return 0;
    for (int f = 1; f <= m_entidades->filas(); ++f) {
        if (texto(m_entidades->valor(f, 2)) == nif && texto(m_entidades->valor(f, 3)) == discri)
            return f;
    }
    return 0;
}

void FrmEntid::Carga_Grid(Situar situar)
{
    // Reading puts the list on its first row: the row it stands on is found again by its key.
    const QString nifMarcada = m_entidades->filaActual() > 0 ? texto(m_entidades->valor(2)) : QString();
    const QString discriMarcada = m_entidades->filaActual() > 0 ? texto(m_entidades->valor(3)) : QString();
    const bool sinLeer = !m_entidades->leida();
    m_entidades->setBaseDatos(ModVaCo::Base_General());
    m_entidades->setOrigen(Origen());
    m_entidades->Reenlazar();
    // A list read at last is read with the language, which the start may not have read either.
    if (sinLeer && m_entidades->leida() && Arranque::Releer_Idioma()) {
        Carga_Textos();
        if (MDIQX04 *mdi = MDIQX04::instancia())
            mdi->Cambio_Idioma();
    }
    // Nothing is chosen, begun or deleted from a list that could not be read.
    for (int i : {0, 1, 3})
        m_boton[i]->setEnabled(m_entidades->leida());
    const int marcada = Fila_De(nifMarcada, discriMarcada);
    const int actual = Fila_De(ModVaCo::gtEntidad.DG_NIF, ModVaCo::gtEntidad.DG_DISCRIMI);
    const int fila = situar == Situar::Entidad_Actual ? (actual ? actual : marcada) : (marcada ? marcada : actual);
    if (fila > 0)
        m_entidades->setFilaActual(fila);
    const int titulos[5] = {209, 210, 212, 211, 213};
    for (int c = 1; c <= 5 && c <= m_entidades->columnas(); ++c)
        m_entidades->setTitulo(c, Carga_Texto(titulos[c - 1]));
    if (!m_entidades->leida())
        return;
    m_entidades->ajustarAlContenido(1);
    m_entidades->ajustarAlContenido(2);
    // The grid's own width: its inner part is not laid out yet while the list loads.
    const int ancho = Ventanas::Pixeles_A_Twips(m_entidades->width());
    const int w4 = (ancho - (m_entidades->anchoTwips(1) + m_entidades->anchoTwips(2))) / 2;
    m_entidades->setAnchoTwips(4, w4);
    m_entidades->setAnchoTwips(5, w4 - 20 * Ventanas::kTwipsPorPixel);
    m_entidades->setColumnaVisible(3, false);
    for (int c = 6; c <= kUltimaColumna; ++c)
        m_entidades->setColumnaVisible(c, false);
}

void FrmEntid::Leer_Por_Adelantado()
{
    // Read before the start may read the file (held by another program, say), as the list reads it.
    db::ReadAhead::start(ModVaCo::Base_General(), Origen());
}

QString FrmEntid::Texto_Entidad()
{
    const T_clsDG &e = ModVaCo::gtEntidad;
    return Texto_Entidad(e.DG_FJURIDICA, e.DG_NIF, e.DG_RAZSOCIAL, e.DG_DEPARTAMENTO);
}

QString FrmEntid::Texto_Entidad(const QString &forma, const QString &nif, const QString &nombre,
                                const QString &departamento)
{
    QString t;
    if (!forma.isEmpty())
        t = forma + QStringLiteral(" - ");
    t += nif + QStringLiteral("  -  ") + nombre;
    if (!departamento.isEmpty())
        t += QStringLiteral("  -  ") + departamento;
    return t;
}

db::Parent FrmEntid::Listada() const
{
    db::Parent listada = clsDG::Padre_Entidad(texto(m_entidades->valor(2)), texto(m_entidades->valor(3)));
    listada.identity = m_entidades->identidad(m_entidades->filaActual());
    return listada;
}

bool FrmEntid::Seleccionar_Entidad()
{
    using namespace ModVaCo;
    // The row is checked first, so the current entity and the status bar never disagree.
    const QString nif = texto(m_entidades->valor(2));
    const QString discri = texto(m_entidades->valor(3));
    if (m_entidades->filaActual() == 0 || nif.isEmpty() || discri.isEmpty())
        return false;
    const QString departamento = texto(m_entidades->valor(5));
    // Only the very entity listed is taken: one another copy of the program deleted, perhaps
    // storing another under its key since, is told by the common notice that nothing was opened,
    // and the list is read again. A read that failed has been told.
    const db::Parent listada = Listada();
    T_clsDG leida;
    const bool hallada = gcDG->Recuperar_Datos_Entidad(nif, discri, Base_General(), leida, {}, departamento);
    if (hallada ? !AccionUsuario::Misma_Fila(leida.Identidad, listada.identity)
                : !AccionUsuario::Guardado(Base_General(), listada).value_or(true)) {
        AccionUsuario::Avisa_Borrado(this, AccionUsuario::Aviso::Abrir);
        Carga_Grid();
        return false;
    }
    if (!hallada)
        return false;
    gtEntidad = leida;
    gcRegistro.Abierto();
    if (gtEntidad.DG_NIF.isEmpty())
        return true;
    if (MDIQX04 *mdi = MDIQX04::instancia())
        mdi->setTextoEntidad(Texto_Entidad());
    return true;
}

void FrmEntid::Borrar_Entidad()
{
    using namespace ModVaCo;
    const QString nif = texto(m_entidades->valor(2));
    const QString discri = texto(m_entidades->valor(3));
    if (m_entidades->filaActual() == 0 || nif.isEmpty() || discri.isEmpty()) {
        gcMensaje->Mostrar(Carga_Texto(6001), Carga_Texto(5059), clsMensaje::Exclamacion,
                           clsMensaje::BotonAceptar, gtAjustes.letraIdioma);
        return;
    }
    if (gcMensaje->Mostrar(Carga_Texto(6001), Carga_Texto(5060), clsMensaje::Pregunta, clsMensaje::SiNo,
                           gtAjustes.letraIdioma) != clsMensaje::Si)
        return;
    // The last question names the entity and answers no to Enter, so that two presses of Enter
    // never delete an entity the user did not read.
    const QString entidad = Texto_Entidad(texto(m_entidades->valor(1)), nif, texto(m_entidades->valor(4)),
                                          texto(m_entidades->valor(5)));
    if (gcMensaje->Mostrar(Carga_Texto(6001), entidad + u'\r' + Carga_Texto(5061), clsMensaje::Pregunta,
                           clsMensaje::SiNo | clsMensaje::SegundoPorDefecto, gtAjustes.letraIdioma) != clsMensaje::Si)
        return;

    // Every general-database row of the entity goes in one user action, so an entity registered
    // later under the same key inherits nothing; and only while the entity listed is stored, the
    // very row the list read: one another copy of the program deleted, perhaps storing another
    // under its key since, is told by the common notice that nothing was deleted, and the list is
    // read again. A failure has been told and deleted nothing: the list and the current entity
    // stay as they are.
    const db::Parent listada = Listada();
    const AccionUsuario::Resultado r = AccionUsuario::Escribir(
        this, Base_General(), listada,
        [&] { return gcDG->Borrar_Entidad(nif, discri, Base_General(), listada.identity); },
        AccionUsuario::Aviso::Borrar);
    if (r == AccionUsuario::Resultado::Fallo)
        return;
    // The current entity goes with the row deleted, or with the row another copy deleted; the list
    // shows the entities stored.
    const bool actual = nif == gtEntidad.DG_NIF && discri == gtEntidad.DG_DISCRIMI
        && (r == AccionUsuario::Resultado::Hecho || gtEntidad.Identidad.value == listada.identity.value);
    if (actual) {
        if (MDIQX04 *mdi = MDIQX04::instancia())
            mdi->setTextoEntidad(QString());
        gcDG->Limpia_Datos_Entidad(gtEntidad);
    }
    if (r == AccionUsuario::Resultado::Hecho)
        m_entidades->Limpiar();
    Carga_Grid();
}

void FrmEntid::Pulsar_Boton(int indice)
{
    using namespace ModVaCo;
    RelojArena reloj;
    MDIQX04 *mdi = MDIQX04::instancia();
    switch (indice) {
    case 0:
        if (Seleccionar_Entidad() && mdi) {
            mdi->Estado_Barra(true);
            mdi->Cerrar_Hija(this);
            mdi->Mostrar_Departamento();
        }
        break;
    case 1:
        Asistente::Empezar(this);
        break;
    case 3:
        Borrar_Entidad();
        break;
    case 4:
        if (mdi && !mdi->textoEntidad().isEmpty()) {
            // Back to the current entity only while it is the row opened: one another copy
            // deleted is told, and this list, read again, stays.
            if (!MDIQX04::Sigue_La_Entidad(this, AccionUsuario::Aviso::Abrir))
                break;
            mdi->Estado_Barra(true);
            mdi->Cerrar_Hija(this);
        } else if (gcMensaje->Mostrar(Carga_Texto(6010), Carga_Texto(5062) + u'\r' + Carga_Texto(5063),
                                      clsMensaje::Pregunta, clsMensaje::SiNo, gtAjustes.letraIdioma) == clsMensaje::Si) {
            if (mdi)
                emit mdi->finPrograma();
        }
        break;
    default:
        break;
    }
}
