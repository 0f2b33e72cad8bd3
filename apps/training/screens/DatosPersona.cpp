/*
 * Builds the boxes of a person, moves a T_Responsable in and out of them and checks what was
 * typed. The constructor makes the boxes, and the two layout methods arrange them or the heading
 * for the screen that asks. A row or a search result enters through Mostrar, and Leer turns the
 * boxes back into a record. The DNI carries a leading "0" in the record but not in its box, so the
 * two must stay mirror images. Valida and the Enter key in the DNI box share Comprueba_DNI, which
 * tests the number with its letter.
 */
#include "apps/training/screens/DatosPersona.h"
#include "apps/shared/Multilinea.h"
#include "apps/training/screens/PantallaKW.h"
#include "apps/training/shell/FrmBuRes.h"
#include "apps/training/shell/ModNav.h"
#include "apps/training/shell/ValidaNIF.h"
#include "libs/common/Textos.h"
#include "platform/ui/Campos.h"
#include "platform/ui/EtiquetaDato.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/clsMensaje.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kw04 {

namespace {

// Positions in m_dato, except kDireccion: the address is the separate box m_direccion, and m_dato
// has only six entries, so it must not be indexed with 6.
constexpr int kNombre = 0, kDNI = 1, kLetra = 2, kTfno = 3, kFax = 4, kEmail = 5, kDireccion = 6;

// The text a box shows once left: the e-mail in small letters, every other box in capitals.
QString Con_Su_Caso(int caja, const QString &texto)
{
    return caja == kEmail ? texto.toLower() : texto.toUpper();
}

// Goes by the first letter alone, whatever its case and any blanks before it: " x1234567" counts
// as a foreigner's number.
bool Extranjero(const QString &dni)
{
    const QString d = dni.trimmed().toUpper();
    return d.startsWith(u'X') || d.startsWith(u'T') || d.startsWith(u'W');
}

QLabel *Titulo(int n, int texto)
{
    auto *l = new QLabel(ModUtil::Carga_Texto(texto));
    l->setObjectName(QStringLiteral("Etiqueta(%1)").arg(n));
    return l;
}

} // namespace

DatosPersona::DatosPersona(ModVarCon &estado, QWidget *pantalla, bool aviso5100AlPulsar)
    : QObject(pantalla), m_estado(estado), m_pantalla(pantalla), m_aviso5100AlPulsar(aviso5100AlPulsar)
{
    // The lengths follow the order of the constants above, from kNombre to kEmail. The 8 of the
    // DNI matches the eight characters Mostrar puts in the box.
    const int longitud[6] = {50, 8, 1, 15, 15, 50};
    for (int i = 0; i < 6; ++i) {
        auto *c = new QLineEdit(pantalla);
        c->setObjectName(QStringLiteral("Dato(%1)").arg(i));
        Campos::Filtrar(c, Campos::Filtro::Cualquiera, longitud[i], true);
        Campos::Resaltar(c);
        // The case is written as the box is left, not as its menu or a message takes the focus,
        // so a paste through the menu goes where the caret stood.
        Campos::Al_Dejar(c, [c, i] {
            const QString t = Con_Su_Caso(i, c->text());
            // Setting the text of a QLineEdit drops its undo history and selection, so a text
            // already in the right case is left alone.
            if (t != c->text())
                c->setText(t);
        });
        // The DNI box is left out because it has its own Enter handler below, which may keep the
        // focus there.
        if (i != kDNI)
            Campos::Enter_Como_Tab(c);
        m_dato[i] = c;
    }
    m_dato[kLetra]->setFixedWidth(40);
    m_direccion = Multilinea::Crear(pantalla, QStringLiteral("Dato(6)"), 100);
    m_direccion->setFixedHeight(60);
    Campos::Al_Dejar(m_direccion, [this] {
        const QString t = Multilinea::Texto(m_direccion);
        if (Con_Su_Caso(kDireccion, t) != t)
            Multilinea::Poner(m_direccion, Con_Su_Caso(kDireccion, t));
    });
    m_buscar = new QPushButton(Iconos::Icono(QStringLiteral("SELEC")), QString(), pantalla);
    m_buscar->setObjectName(QStringLiteral("Boton(3)"));
    // Pressing the button does not take the focus from the box being typed in, and Tab passes it
    // over.
    m_buscar->setFocusPolicy(Qt::NoFocus);
    connect(m_buscar, &QPushButton::clicked, this, &DatosPersona::Buscar);

    // The check runs only when both number and letter are filled in. If either is missing, Enter
    // just moves on and the gap is left for Valida; if the check fails, the focus stays on the
    // DNI.
    Opciones::Al_Pulsar_Enter(m_dato[kDNI], [this] {
        if (!m_dato[kDNI]->text().trimmed().isEmpty() && !m_dato[kLetra]->text().trimmed().isEmpty()
            && !Comprueba_DNI(m_aviso5100AlPulsar))
            return;
        Campos::Siguiente_Control(m_dato[kDNI]);
    });
}

// The layout is returned without a parent, so the caller has to install it. Without conLetra only
// the caption is dropped; the letter box itself is always placed.
QGridLayout *DatosPersona::Disposicion(bool conLetra)
{
    auto *g = new QGridLayout;
    g->addWidget(Titulo(5, 806), 0, 0);
    auto *dni = new QHBoxLayout;
    dni->addWidget(m_dato[kDNI]);
    if (conLetra)
        dni->addWidget(Titulo(6, 807));
    dni->addWidget(m_dato[kLetra]);
    dni->addWidget(m_buscar);
    g->addLayout(dni, 0, 1);
    g->addWidget(Titulo(4, 805), 0, 2);
    g->addWidget(m_dato[kNombre], 0, 3, 1, 3);
    g->addWidget(Titulo(11, 812), 1, 0);
    g->addWidget(m_direccion, 1, 1, 1, 5);
    g->addWidget(Titulo(7, 808), 2, 0);
    g->addWidget(m_dato[kTfno], 2, 1);
    g->addWidget(Titulo(8, 809), 2, 2);
    g->addWidget(m_dato[kFax], 2, 3);
    g->addWidget(Titulo(9, 810), 3, 0);
    g->addWidget(m_dato[kEmail], 3, 1, 1, 3);
    g->setColumnStretch(3, 1);
    // Tab follows the places on the screen, not the indices of the boxes: the DNI and its letter
    // come before the name.
    Foco::Orden({m_dato[kDNI], m_dato[kLetra], m_dato[kNombre], m_direccion, m_dato[kTfno], m_dato[kFax],
                 m_dato[kEmail]});
    return g;
}

QGridLayout *DatosPersona::Cabecera_Entidad(bool dosLineas)
{
    auto *entidad = new EtiquetaDato(m_estado.entidad().DG_RAZSOCIAL, m_pantalla);
    entidad->setObjectName(QStringLiteral("LblEntidad"));
    auto *represen = new EtiquetaDato(m_pantalla);
    represen->setObjectName(QStringLiteral("LblRepresen"));
    represen->setWordWrap(true);
    if (dosLineas)
        represen->setMinimumHeight(2 * represen->fontMetrics().lineSpacing());
    for (QLabel *l : {entidad, represen})
        l->setStyleSheet(QStringLiteral("color: #008000; font-weight: bold;"));
    represen->setText(ModNav::Lista_Representantes(m_estado));
    auto *g = new QGridLayout;
    // The two captions are created without text and can be found by their object names. Caption n
    // goes in row n - 1, and the second is aligned to the top when its neighbour keeps room for
    // two lines.
    for (int n : {1, 2}) {
        auto *l = new QLabel;
        l->setObjectName(QStringLiteral("Etiqueta(%1)").arg(n));
        l->setWordWrap(true);
        g->addWidget(l, n - 1, 0, n == 2 && dosLineas ? Qt::AlignTop : Qt::Alignment());
    }
    g->addWidget(entidad, 0, 1);
    g->addWidget(represen, 1, 1);
    g->setColumnStretch(1, 1);
    return g;
}

bool DatosPersona::Mostrar(const QVariantList &fila)
{
    if (fila.isEmpty())
        return false;
    T_Responsable p;
    // The row's columns must come in exactly this order. A row with fewer than seven columns gives
    // empty texts for the missing ones, since value() returns a default.
    QString *campos[] = {&p.NOMAPE, &p.DNI, &p.LETRA, &p.TFNO, &p.FAX, &p.EMAIL, &p.DIR};
    for (int i = 0; i < 7; ++i)
        *campos[i] = fila.value(i).toString();
    Mostrar(p);
    return true;
}

void DatosPersona::Mostrar(const T_Responsable &p)
{
    m_dato[kNombre]->setText(p.NOMAPE);
    // Drops the leading "0" of the record: "012345678" shows as "12345678", and Leer puts the "0"
    // back.
    m_dato[kDNI]->setText(p.DNI.right(8));
    m_dato[kLetra]->setText(p.LETRA);
    m_dato[kTfno]->setText(p.TFNO);
    m_dato[kFax]->setText(p.FAX);
    m_dato[kEmail]->setText(p.EMAIL);
    Multilinea::Poner(m_direccion, p.DIR);
}

T_Responsable DatosPersona::Leer() const
{
    T_Responsable p;
    p.NOMAPE = m_dato[kNombre]->text();
    // The "0" is added whatever the box holds, so an empty box gives "0" and not an empty DNI; a
    // test for a missing number has to look at the box, as Valida does.
    p.DNI = QStringLiteral("0") + m_dato[kDNI]->text();
    p.LETRA = m_dato[kLetra]->text();
    p.TFNO = m_dato[kTfno]->text();
    p.FAX = m_dato[kFax]->text();
    p.EMAIL = m_dato[kEmail]->text();
    p.DIR = Multilinea::Texto(m_direccion);
    return p;
}

void DatosPersona::Aviso(int titulo, int texto)
{
    clsMensaje(m_pantalla).Mostrar(ModUtil::Carga_Texto(titulo), ModUtil::Carga_Texto(texto),
                                   clsMensaje::Exclamacion, clsMensaje::BotonAceptar, m_estado.letra());
}

// A result of 0 from Valida_NIF means the number was accepted. On failure the number stays for
// correction but the letter is emptied, so Enter in the DNI box no longer checks until a letter is
// typed again, and Valida would stop at the missing letter.
bool DatosPersona::Comprueba_DNI(bool aviso5100)
{
    bool extranjero = Extranjero(m_dato[kDNI]->text());
    // Kept from before the call, so message 5100 depends on the number as typed, whatever becomes
    // of extranjero in the call.
    const bool eraExtranjero = extranjero;
    if (ModDNI::Valida_NIF(extranjero, QString(), QStringLiteral("0") + m_dato[kDNI]->text().trimmed(),
                           m_dato[kLetra]->text().trimmed(), m_estado.letra(), m_pantalla)
        == 0)
        return true;
    if (eraExtranjero && aviso5100)
        Aviso(6007, 5100);
    m_dato[kLetra]->clear();
    m_dato[kDNI]->setFocus();
    return false;
}

// The three required boxes come first so that Comprueba_DNI gets a number and a letter to compare.
// A box of blanks counts as empty. Fax, e-mail and address are not checked.
bool DatosPersona::Valida()
{
    const struct {
        int caja, texto;
    } obligatorios[] = {{kNombre, 5101}, {kDNI, 5102}, {kLetra, 5103}};
    for (const auto &o : obligatorios) {
        if (m_dato[o.caja]->text().trimmed().isEmpty()) {
            Aviso(6001, o.texto);
            m_dato[o.caja]->setFocus();
            return false;
        }
    }
    if (!Comprueba_DNI(true))
        return false;
    if (m_dato[kTfno]->text().trimmed().isEmpty()) {
        Aviso(6001, 5104);
        m_dato[kTfno]->setFocus();
        return false;
    }
    return true;
}

// A person chosen in the search fills the boxes; a cancelled search leaves what was typed.
void DatosPersona::Buscar()
{
    const std::optional<T_Responsable> p = FrmBuRes::Elegir(m_estado, m_pantalla);
    if (!p)
        return;
    T_Responsable r = *p;
    // Brings the DNI to the record's form, a "0" and at most eight characters, before Mostrar cuts
    // it back to the last eight for the box.
    r.DNI = QStringLiteral("0") + r.DNI.right(8);
    Mostrar(r);
}

} // namespace kw04
