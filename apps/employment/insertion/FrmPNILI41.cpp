/*
 * Edits the counts of one sex and age band in three groups of boxes and stores them together with
 * their project. The constructor fills the boxes from the record it is given and keeps a second,
 * untouched copy of it. Totales adds up each group, and Recoge_Datos moves the boxes back into the
 * record. Grabar stores only when the three totals agree, while Salir compares the record with the
 * untouched copy; both return to FrmPNILI4 through Volver. The boxes are tied to the record by
 * name: a box's object name is the field that cuenta looks up.
 */
#include "apps/employment/insertion/FrmPNILI41.h"
#include "apps/employment/insertion/Insercion.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/Ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace {

// A count box takes up to eight digits, so that no total of counts leaves the 32-bit columns.
constexpr int kDigitos = 8;

struct Grupo {
    const char *titulo;
    // Runs parallel to filas: the field at a position is captioned by the text at the same
    // position.
    QList<const char *> campos;
    QList<QString> filas; // fixed captions; a number is a text number
};

const Grupo kGrupos[3] = {
    {"Tiempo desempleo (en meses)",
     {"QXZJ_DESE_6", "QXZJ_DESE_612", "QXZJ_DESE_1224", "QXZJ_DESE_24", "QXZJ_DESE_0"},
     {"< 6", "6 - 12", "12 - 24", "> 24", "237"}},
    {"Colectivo", {"QXZJ_DISCA", "QXZJ_EXCLU", "QXZJ_RESTO"}, {"254", "255", "256"}},
    {"Estudios", {"QXZJ_EST_I", "QXZJ_EST_II", "QXZJ_EST_III", "QXZJ_EST_IV"}, {"257", "258", "259", "260"}},
};

QString texto(const QString &t)
{
    bool numero = false;
    const int n = t.toInt(&numero);
    return numero && n > 100 ? Carga_Texto(n) : t;
}

// The count of a field of the record, by name.
qint32 &cuenta(T_clsEstadistica &e, const QString &campo)
{
// Each use compares the name with one field and returns a reference to it, so the same function
// reads a count for the constructor and writes it for Recoge_Datos. The final return takes a name
// not matched before as QXZJ_EST_IV, so callers must pass names from kGrupos, and a new field
// needs its own line here.
#define QX_CUENTA(kind, name)                                                                                \
    if (campo == QStringLiteral(#name))                                                                      \
        return e.name;
    QX_CUENTA(LONG, QXZJ_DESE_6) QX_CUENTA(LONG, QXZJ_DESE_612) QX_CUENTA(LONG, QXZJ_DESE_1224)
    QX_CUENTA(LONG, QXZJ_DESE_24) QX_CUENTA(LONG, QXZJ_DESE_0) QX_CUENTA(LONG, QXZJ_DISCA)
    QX_CUENTA(LONG, QXZJ_EXCLU) QX_CUENTA(LONG, QXZJ_RESTO) QX_CUENTA(LONG, QXZJ_EST_I)
    QX_CUENTA(LONG, QXZJ_EST_II) QX_CUENTA(LONG, QXZJ_EST_III)
#undef QX_CUENTA
    return e.QXZJ_EST_IV;
}

} // namespace

FrmPNILI41::FrmPNILI41(ModVaCo &estado, Insercion &insercion, const QString &strGenero, const QString &strEdad,
                       const T_clsEstadistica &estadistica)
    : PantallaLinea(estado, QStringLiteral("FrmPNILI41"), Carga_Texto(211), QString()),
      m_insercion(insercion), m_genero(strGenero), m_edad(strEdad), m_estadistica(estadistica),
      m_guardada(estadistica)
{
    auto *marco = new QGroupBox(this);
    auto *l = new QGridLayout(marco);
    auto *genero = new QLabel(marco);
    genero->setObjectName(QStringLiteral("Genero"));
    const bool hombres = strGenero == u"H";
    genero->setText(Carga_Texto(hombres ? 240 : 238).toUpper());
    genero->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background-color: %1; padding: 2px 8px;")
                              .arg(hombres ? QStringLiteral("#008000") : QStringLiteral("#804000")));
    auto *etiquetaEdad = new QLabel(Carga_Texto(236).toUpper(), marco);
    etiquetaEdad->setObjectName(QStringLiteral("Etiqueta(0)"));
    etiquetaEdad->setStyleSheet(QStringLiteral("color: #000080;"));
    auto *edad = new QLabel(marco);
    edad->setObjectName(QStringLiteral("Edad"));
    edad->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    const QStringList edades{QStringLiteral("< 25"), QStringLiteral("25 - 45"), QStringLiteral("> 45")};
    // Codes 1 to 3 map to positions 0 to 2, so "2" shows 25 - 45. Code 9 is tested first because
    // it has no place in the list.
    edad->setText(strEdad == u"9" ? Carga_Texto(237) : edades.value(strEdad.toInt() - 1, edades.first()));
    l->addWidget(genero, 0, 0);
    l->addWidget(etiquetaEdad, 0, 1, Qt::AlignRight);
    l->addWidget(edad, 0, 2);

    for (int g = 0; g < 3; ++g) {
        auto *grupo = new QGroupBox(QString::fromUtf8(kGrupos[g].titulo), marco);
        grupo->setObjectName(QStringLiteral("Frame%1").arg(g + 1));
        auto *gl = new QGridLayout(grupo);
        for (int f = 0; f < kGrupos[g].campos.size(); ++f) {
            auto *fila = new QLabel(texto(kGrupos[g].filas.at(f)), grupo);
            fila->setWordWrap(true);
            gl->addWidget(fila, f, 0);
            auto *c = new QLineEdit(grupo);
            // The name must be set before the count is looked up below, since cuenta finds the
            // field by it.
            c->setObjectName(QString::fromLatin1(kGrupos[g].campos.at(f)));
            Cajas::Numero(c, kDigitos);
            c->setFixedWidth(80);
            c->setText(QString::number(cuenta(m_estadistica, c->objectName())));
            connect(c, &QLineEdit::editingFinished, this, [this] { Totales(); });
            gl->addWidget(c, f, 1);
            m_cajas[g] << c;
        }
        const int f = int(kGrupos[g].campos.size());
        gl->addWidget(new QLabel(Carga_Texto(217).toUpper(), grupo), f, 0);
        m_total[g] = new QLineEdit(grupo);
        m_total[g]->setObjectName(QStringLiteral("TOTAL%1").arg(g + 1));
        Cajas::Bloqueada(m_total[g]);
        m_total[g]->setAlignment(Qt::AlignRight);
        m_total[g]->setFixedWidth(80);
        // Starts from the stored number of participants, not from a sum of the boxes; the first
        // call of Totales replaces it.
        m_total[g]->setText(QString::number(m_estadistica.QXZJ_PART));
        gl->addWidget(m_total[g], f, 1);
        gl->setRowStretch(f + 1, 1);
        gl->setColumnStretch(0, 1);
        l->addWidget(grupo, 1, g);
        l->setColumnStretch(g, 1);
    }
    l->setRowStretch(2, 1);
    m_cuerpo->addWidget(marco, 1);

    Poner_Grabar_Salir();
}

void FrmPNILI41::Totales()
{
    for (int g = 0; g < 3; ++g) {
        qint64 suma = 0;
        for (QLineEdit *c : std::as_const(m_cajas[g]))
            suma += Cajas::Valor_Numero(c);
        m_total[g]->setText(QString::number(suma));
    }
}

void FrmPNILI41::Recoge_Datos()
{
    const T_clsIL &p = m_estado.gtProyecto;
    m_estadistica.QXZJ_NIF = p.QXZJ_NIF;
    m_estadistica.QXZJ_DISCRIMI = p.QXZJ_DISCRIMI;
    m_estadistica.QXZJ_SUBTIPO = p.QXZJ_SUBTIPO;
    // The project's key is taken from gtProyecto. Sex and age are not set here but in Grabar, and
    // for a new project Grabar replaces this number during the store.
    m_estadistica.QXZJ_IDPRO = p.QXZJ_IDPRO;
    for (int g = 0; g < 3; ++g)
        for (QLineEdit *c : std::as_const(m_cajas[g]))
            cuenta(m_estadistica, c->objectName()) = qint32(Cajas::Valor_Numero(c));
    // Takes the first group's total, so Totales must have run after the last change. Five boxes of
    // eight digits reach at most 499,999,995, which fits in 32 bits.
    m_estadistica.QXZJ_PART = qint32(m_total[0]->text().toLongLong());
}

void FrmPNILI41::Salir()
{
    Recoge_Datos();
    // m_guardada still holds the record as the dialog received it, so the comparison tells whether
    // anything was changed. The screen stays open when Salir_Sin_Grabar returns false.
    if (Salir_Sin_Grabar(ModFunci::Sin_Cambios_Estadistica(m_estadistica, m_guardada)))
        Volver();
}

void FrmPNILI41::Volver()
{
    m_insercion.Volver(this, QStringLiteral("FrmPNILI4"));
}

void FrmPNILI41::Grabar()
{
    RelojArena reloj;
    // Sums again first, so that a count still being typed is included. The totals can be compared
    // as text because Totales writes all three in the same number format; 5, 5 and 4 stop the
    // store and put the focus back on the first box.
    Totales();
    // The three breakdowns count the same persons.
    if (m_total[0]->text() != m_total[1]->text() || m_total[0]->text() != m_total[2]->text()) {
        Avisos::Aviso(m_estado, this, 131, 261);
        m_cajas[0].first()->setFocus(Qt::OtherFocusReason);
        return;
    }
    Recoge_Datos();
    m_estadistica.QXZJ_SEXO = m_genero;
    m_estadistica.QXZJ_EDAD = m_edad;
    const QString base = m_estado.Base_ZJ();
    // The store works on a copy of the project, which is handed to Proyecto_Grabado only after it
    // has succeeded.
    T_clsIL p = m_estado.gtProyecto;
    // The participants of both sexes and the share to insert are what the stored cells give.
    const bool grabado = m_insercion.Grabar_Detalle(this, [&](ClsIL &t) {
        return m_insercion.Grabar_Con_Item(t, p, [&](qint32 proyecto) {
            // The number comes from the project store that runs around this function, because a
            // project stored for the first time has no number before that.
            m_estadistica.QXZJ_IDPRO = proyecto;
            return t.Graba_Estadistica(base, zj::Modificar, m_estadistica);
        });
    });
    // A failed store was told; the dialog keeps what was typed.
    if (!grabado)
        return;
    m_insercion.Proyecto_Grabado(p);
    Volver();
}

} // namespace zj04
