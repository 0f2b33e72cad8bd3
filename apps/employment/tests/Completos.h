#pragma once
// The data of complete records as the screens take them: the longest texts, amounts at the edges,
// and the person, contract and origin project of the employment contracts.
#include "platform/testsupport/Escenario.h"

#include <QString>

namespace zjtest {

using qxtest::EntidadPrueba;

// The longest text of `n` characters a box holds: accented capitals, "ñ" and an apostrophe.
inline QString largo(int n)
{
    static const QString muestra = QStringLiteral("ÁÉÍÓÚ Ñúñez d'Íñigo ");
    QString t;
    while (t.size() < n)
        t += muestra;
    return t.left(n - 1) + u'ñ';
}

// Amounts at the edges: the largest a box of nine characters takes with cents, more than it
// takes (stored by another way), an amount of the reviews and the smallest.
constexpr double kMaximo = 999999.99;
constexpr double kGrande = 1234567.89;
constexpr double kMedio = 15227.56;
constexpr double kMinimo = 0.01;

template <class R> void clave(R &r, const QString &subtipo)
{
    r.QXZJ_NIF = EntidadPrueba::NIF;
    r.QXZJ_DISCRIMI = EntidadPrueba::DISCRIMI;
    r.QXZJ_SUBTIPO = subtipo;
}

// The person of a contract at date or of a line-80 contract.
template <class R> void persona(R &c)
{
    c.QXZJ_DNI = QStringLiteral("12345678");
    c.QXZJ_DNILTR = QStringLiteral("Z");
    c.QXZJ_NOMBRE = largo(50);
    c.QXZJ_APELLIDO1 = largo(50);
    c.QXZJ_APELLIDO2 = largo(50);
    c.QXZJ_FECNAC = QStringLiteral("29/02/1904");
    c.QXZJ_SEXO = 2;
    c.QXZJ_DOMICILIO = largo(50);
    c.QXZJ_CP = QStringLiteral("48093");
    c.QXZJ_MUNICIPIO = QStringLiteral("48093");
    if constexpr (requires { c.QXZJ_PARENTESCO; })
        c.QXZJ_PARENTESCO = largo(50);
}

// The contract data of a contract at date or of a line-80 contract.
template <class R> void contrato(R &c)
{
    c.QXZJ_TIPCON = QStringLiteral("402");
    c.QXZJ_FECFIN = QStringLiteral("31/12/9999");
    c.QXZJ_CONV = true;
    c.QXZJ_CONVENIO = largo(50);
    c.QXZJ_CENTRO_DOMICILIO = largo(50);
    c.QXZJ_CENTRO_CP = QStringLiteral("48001");
    c.QXZJ_CENTRO_MUNICIPIO = QStringLiteral("48093");
    c.QXZJ_PUESTO = largo(50);
    c.QXZJ_TITACA = QStringLiteral("07");
    c.QXZJ_TITESP = largo(50);
    c.QXZJ_OCUPACION = QStringLiteral("970");
    c.QXZJ_MINUS = true;
    c.QXZJ_RIESG = true;
    c.QXZJ_DESC_RIESG = largo(50);
    c.QXZJ_GRUCOT = QStringLiteral("02");
    c.QXZJ_SALARIO = kGrande;
    c.QXZJ_PAGEXTRA = 0;
    c.QXZJ_COSTSS = kMedio;
    c.QXZJ_RETRIBUCION = 1249795.45; // the two amounts summed and shown with cents
    c.QXZJ_VALIDADO = true;
}

// The origin project of a contract of the contracting line.
template <class R> void origen(R &c)
{
    c.QXZJ_NOMPRO = largo(100);
    c.QXZJ_SERV_EP = QStringLiteral("9");
    c.QXZJ_TIPO_EP = QStringLiteral("12");
    c.QXZJ_SUBTIPO_EP = QStringLiteral("IL");
    c.QXZJ_ANIO_EP = QStringLiteral("2001");
    c.QXZJ_NUMEXP_EP = QStringLiteral("9999");
    c.QXZJ_NIFPRO = QStringLiteral("X1234567");
    c.QXZJ_LETPRO = QStringLiteral("L");
    c.QXZJ_RAZPRO = largo(50);
}

} // namespace zjtest
