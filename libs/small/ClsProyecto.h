#pragma once
#include "libs/small/Proyectos.h"

// The project methods that the vocational-equipment and business-centre data classes share: a
// working record R, numbered, saved, read and deleted in the programme's tables.
template <class R> class ClsProyecto {
public:
    // A new project of the entity numbered from psBasePrograma (nothing is written). psBaseDG is unused.
    R fgt_Inicializa_Proyecto(const QString &psNIF, const QString &psDISCRIMI, const QString & /*psBaseDG*/,
                              const QString &psBasePrograma, const QString &psSERVICIO, const QString &psTipo,
                              const QString &psSUBTIPO, const QString &psANIO)
    {
        pm_Obten_Numero_Proyecto(psBasePrograma, psNIF, psDISCRIMI);
        m_proyecto = Proyectos::nuevo<R>(psNIF, psDISCRIMI, psSERVICIO, psTipo, psSUBTIPO, psANIO,
                                         m_proyecto.QXPRIDPRO);
        return m_proyecto;
    }
    // Writes every column; true when the row was stored. A new project whose number another
    // program stored since it was made is stored under the next number, which `Proyecto` receives
    // with the identity of its row.
    bool fgb_Graba_Proyecto(const QString &psBase, Modo_Grabar Modo, R &Proyecto)
    {
        m_proyecto = Proyecto;
        if (!Proyectos::graba(*m_programa, psBase, Modo, m_proyecto))
            return false;
        Proyecto.QXPRIDPRO = m_proyecto.QXPRIDPRO;
        Proyecto.Identidad = m_proyecto.Identidad;
        return true;
    }
    // The stored project, or an empty record (QXPRIDPRO 0) when there is none or the database
    // cannot be read (told); `leido`, when given, says whether it was read.
    R fgt_Recupera_Proyecto(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO,
                            bool *leido = nullptr)
    {
        m_proyecto = Proyectos::recupera<R>(*m_programa, psBase, psNIF, psDISCRIMI, plNRO, leido);
        return m_proyecto;
    }
    // Number of the entity's first project, 0 when it has none or the database cannot be read;
    // `leido`, when given, says whether it was read.
    qint16 fgi_ID_Proyecto(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                           bool *leido = nullptr)
    {
        return Proyectos::primero(*m_programa, psBase, psNIF, psDISCRIMI, leido);
    }
    // The project's row as the row its detail rows belong to, which a user action writing them
    // must find stored: by its key, or the very row of a project read or stored (its identity), which
    // another project stored since under the same number is not.
    db::Parent Padre_Proyecto(const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO) const
    {
        return m_programa->padre(psNIF, psDISCRIMI, plNRO);
    }
    db::Parent Padre_Proyecto(const R &Proyecto) const { return m_programa->padre(Proyecto); }
    // Deletes the project with all its detail rows, only while it is the row read with `Identidad`
    // (Proyectos::borra).
    bool pg_Borrar_Proyecto(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO,
                            const db::Identity &Identidad)
    {
        return Proyectos::borra(*m_programa, psBase, psNIF, psDISCRIMI, plNRO, Identidad);
    }

protected:
    explicit ClsProyecto(const Programa &programa) : m_programa(&programa) {}

    const Programa *m_programa;
    R m_proyecto;

private:
    // The entity's next project number into the working record; kept as it was when the database
    // cannot be read.
    void pm_Obten_Numero_Proyecto(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI)
    {
        const qint32 nro = Proyectos::siguiente(*m_programa, psBase, psNIF, psDISCRIMI);
        if (nro > 0)
            m_proyecto.QXPRIDPRO = nro;
    }
};
