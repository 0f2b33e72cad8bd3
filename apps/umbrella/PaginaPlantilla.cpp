/*
 * Edits seven head counts, keeps three totals of the staff, and checks that employees with a
 * disability do not outnumber it. kCuentas ties each box to its integer field and drives both
 * loading and saving, in place of the base class's versions. The totals live only in their labels:
 * Cargar shows them as stored, Calcula_Totales rewrites them when a staff box is left, and Guardar
 * reads them back from there.
 */
#include "apps/umbrella/PaginaPlantilla.h"
#include "libs/common/Numeros.h"
#include "platform/ui/Campos.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// The count boxes and the fields they hold.
struct Cuenta {
    int dato;
    qint32 T_clsDG::*campo;
};
// Calcula_Totales and Comprueba_Cuenta rely on these numbers: 16 and 18 are permanent staff, 17
// and 19 temporary, and those above 19 stay out of the totals.
const Cuenta kCuentas[] = {
    {16, &T_clsDG::DG_NUMHOMF},  {17, &T_clsDG::DG_NUMHOMT},  {18, &T_clsDG::DG_NUMMUJF},
    {19, &T_clsDG::DG_NUMMUJT},  {20, &T_clsDG::DG_DISCAPA33}, {21, &T_clsDG::DG_DISCAPA64},
    {22, &T_clsDG::DG_DISCAPA100},
};

// A count as stored: the whole number a text spells (halves to the even one), 0 for no number.
qint32 Cuenta_Guardada(const QString &texto)
{
    bool ok = false;
    const double v = Numeros::Leer_Numero(texto, &ok);
    // The bound keeps the value inside qint32, whose largest is 2147483647; anything beyond it is
    // stored as 0. With the default rounding, 2.5 becomes 2 and 3.5 becomes 4.
    return ok && std::abs(v) < 2e9 ? qint32(std::nearbyint(v)) : 0;
}

bool Numerico(const QString &t)
{
    return Numeros::Es_Numerico(t);
}

} // namespace

PaginaPlantilla::PaginaPlantilla(QWidget *parent) : PaginaDatos(3, parent)
{
    Etiqueta(18, this, 120, 300, 7200);
    m_suma = Rotulo(QStringLiteral("Suma"), this, 7440, 300, 1200);
    Etiqueta(19, this, 120, 840, 2400);
    Etiqueta(20, this, 2640, 840, 1400);
    Etiqueta(21, this, 4080, 840, 1500);
    // Men, then women: permanent and temporary.
    for (int fila = 0; fila < 2; ++fila) {
        // Row 0 puts boxes 16 and 17 at 1170, row 1 boxes 18 and 19 at 1530.
        const int y = 1170 + 360 * fila;
        Etiqueta(22 + fila, this, 120, y + 30, 2400);
        Caja(16 + 2 * fila, this, 2640, y, 1200, 4);
        Caja(17 + 2 * fila, this, 4080, y, 1200, 4);
    }
    Etiqueta(24, this, 120, 1920, 2400);
    m_sumaFijos = Rotulo(QStringLiteral("SumaFijos"), this, 2640, 1920, 1200);
    m_sumaTemporales = Rotulo(QStringLiteral("SumaTemporales"), this, 4080, 1920, 1200);
    Etiqueta(25, this, 120, 2640, 9000);
    Etiqueta(26, this, 120, 3000, 2400);
    const int x[3] = {2640, 4080, 5520};
    // Labels and boxes are numbered apart: box 20 sits under label 27, while label 20 heads a
    // column of the staff table.
    for (int i = 0; i < 3; ++i) {
        Etiqueta(27 + i, this, x[i], 3000, 1200);
        Caja(20 + i, this, x[i], 3300, 1200, 4);
    }
    // Head counts: digits only, so that no count is negative or a fraction.
    for (const Cuenta &c : kCuentas) {
        static_cast<QLineEdit *>(Dato(c.dato))->setAlignment(Qt::AlignRight);
        Campos::Filtrar(Dato(c.dato), Campos::Filtro::Digitos);
    }
    for (QLabel *l : {m_suma, m_sumaFijos, m_sumaTemporales})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // These captions are fixed here, and Carga_Textos leaves them alone.
    Etiqueta(27)->setText(QStringLiteral("33%"));
    Etiqueta(28)->setText(QStringLiteral("34%-64%"));
    Etiqueta(29)->setText(QStringLiteral("65%-100%"));
    setPrimerControl(Dato(16));
    Al_Salir({16, 17, 18, 19, 20, 21, 22}, [this](int indice) { return Comprueba_Cuenta(indice); });
}

void PaginaPlantilla::Limpiar()
{
    Vaciar({16, 17, 18, 19, 20, 21, 22});
    m_suma->clear();
    m_sumaFijos->clear();
    m_sumaTemporales->clear();
}

void PaginaPlantilla::Cargar(const T_clsDG &entidad)
{
    for (const Cuenta &c : kCuentas)
        Poner(c.dato, QString::number(entidad.*c.campo));
    // Shown as stored, not added up again from the boxes.
    m_sumaFijos->setText(QString::number(entidad.DG_NUMFIJOS));
    m_sumaTemporales->setText(QString::number(entidad.DG_NUMTEMP));
    m_suma->setText(QString::number(entidad.DG_PLANTILLA));
}

void PaginaPlantilla::Guardar(T_clsDG &entidad) const
{
    for (const Cuenta &c : kCuentas)
        entidad.*c.campo = Cuenta_Guardada(Texto(c.dato));
    entidad.DG_PLANTILLA = Cuenta_Guardada(m_suma->text());
    entidad.DG_NUMFIJOS = Cuenta_Guardada(m_sumaFijos->text());
    entidad.DG_NUMTEMP = Cuenta_Guardada(m_sumaTemporales->text());
}

void PaginaPlantilla::Carga_Textos()
{
    Poner_Etiquetas({{18, 427}, {19, 428}, {20, 429}, {21, 430}, {22, 431}, {23, 432}, {24, 433}, {25, 434},
                     {26, 435}});
}

bool PaginaPlantilla::Comprueba_Cuenta(int indice)
{
    // All four staff counts must be numbers before the totals are touched. If another box is at
    // fault, the one being left is still accepted and the old totals stay.
    if (indice <= 19 && Numerico(Texto(16)) && Numerico(Texto(17)) && Numerico(Texto(18)) && Numerico(Texto(19))) {
        Calcula_Totales();
        return true;
    }
    if (!Numerico(Texto(indice))) {
        Avisar(6006, 5035);
        return false;
    }
    return true;
}

void PaginaPlantilla::Calcula_Totales()
{
    // With 10 and 3 men, 12 and 5 women, permanent and temporary, this gives 22 and 8, 30 in all.
    const qint64 fijos = Entero(Texto(16)) + Entero(Texto(18));
    const qint64 temporales = Entero(Texto(17)) + Entero(Texto(19));
    m_sumaFijos->setText(QString::number(fijos));
    m_sumaTemporales->setText(QString::number(temporales));
    m_suma->setText(QString::number(fijos + temporales));
}

std::optional<PaginaDatos::Hueco> PaginaPlantilla::Primer_Hueco()
{
    // Compared with the total on show: 1 + 2 + 1 against 3 is refused, against 4 it passes. The
    // gap points at box 20, the first of the three.
    if (Entero(Texto(20)) + Entero(Texto(21)) + Entero(Texto(22)) > Entero(m_suma->text()))
        return Hueco{6005, 5040, 20};
    return std::nullopt;
}
