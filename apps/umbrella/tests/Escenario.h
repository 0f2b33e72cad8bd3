#pragma once
#include "apps/umbrella/tests/Preparar.h"
// What the form tests of the umbrella program share: the suite's test scenario (program folder,
// recorders), the running main window and the user's hands on it.
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/Usuario.h"

#include <QTest>

#include <memory>

class Escenario : public qxtest::Escenario, public qxtest::Usuario {
public:
    explicit Escenario(const QString &sqlGeneral = {}) : qxtest::Escenario(false, sqlGeneral)
    {
        Preparar_Programa(dir());
        Arranque::Leer_Idioma();
        m_mdi = std::make_unique<MDIQX04>();
        setVentana(m_mdi.get());
        m_mdi->show();
        ok = ok && QTest::qWaitForWindowActive(m_mdi.get());
    }
    ~Escenario() { m_mdi.reset(); }

    MDIQX04 *mdi() const { return m_mdi.get(); }
    bool sql(const QString &s) const { return qxtest::Escenario::sql(QStringLiteral("BASGEN"), s); }
    bool sqlAux(const QString &s) const { return qxtest::Escenario::sql(QStringLiteral("BASAX"), s); }
    // First value of a query on the general database, as text ("" for none or Null).
    QString valor(const QString &s, const QVariantList &p = {}) const
    {
        return qxtest::Escenario::valor(QStringLiteral("BASGEN"), s, p);
    }
    int cuenta(const QString &s, const QVariantList &p = {}) const { return valor(s, p).toInt(); }

private:
    std::unique_ptr<MDIQX04> m_mdi;
};
