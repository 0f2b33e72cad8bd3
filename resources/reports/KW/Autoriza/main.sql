-- The entity report context with its training manager and its risk-prevention and quality answers.
SELECT DBQXKWAX.NIF, DBQXKWAX.DISCRIMINANTE, DBQXDAGE.DG_FJURIDICA, DBQXKWAX.RAZSOCIAL, DBQXKWAX.REPRESEN, DBQXKWAX.DNIREPRE,
       DBQXKWAU.QXAUNOMAPE, substr(DBQXKWAU.QXAUDNI, -8) AS QXAUDNI, DBQXKWAU.QXAULETRA, DBQXKWAU.QXAUTFNO, DBQXKWAU.QXAUFAX,
       DBQXKWAU.QXAUEMAIL, DBQXKWAU.QXAUDIR,
       DBQXKWRC.QXRCNIF, DBQXKWRC.QXRCPRL, DBQXKWRC.QXRCDO, DBQXKWRC.QXRCAF, DBQXKWRC.QXRCAE,
       DBQXKWRC.QXRCCE, DBQXKWRC.QXRCNICA,
       DBQXKWRC.QXRCSERV, DBQXKWRC.QXRCTIPO, DBQXKWRC.QXRCSUBTIPO, DBQXKWRC.QXRCANIO, DBQXKWRC.QXRCNUMEXP,
       CASE DBQXKWRC.QXRCNICA
            WHEN 1 THEN 'Entidad no sensibilizada.'
            WHEN 2 THEN 'Entidad que tiene implantado su Sistema de Gestión de la Calidad, a un nivel de al menos el 80% de los requisitos de la norma ISO 9001 o entidad que va a obtener la certificación ISO 9001 en un plazo inferior a un año. En este nivel se incluirá también aquella entidad que esté implantando el modelo de gestión PREMIE.'
            WHEN 3 THEN 'Entidad que dispone de la certificación según norma ISO 9001 o el Diploma PREMIE.'
            WHEN 4 THEN 'Entidad cuya gerencia está comprometida con la Calidad Total y que ha realizado alguna Autoevaluación según el Modelo de Gestión de la EFQM y ha iniciado el aprendizaje y utilización de metodologías de Calidad Total.'
            WHEN 5 THEN 'Entidad que realiza su Autoevaluación anual según el Modelo EFQM, integra sus resultados en los Planes de Gestión y utiliza eficazmente metodologías de Calidad Total en su actividad diaria, o entidad que ha obtenido de 300 a 400 puntos en una evaluación externa según el Modelo de la EFQM.'
            WHEN 6 THEN 'Entidad que ha obtenido de 400 a 500 puntos en una evaluación externa según el Modelo de la EFQM.'
            WHEN 7 THEN 'Entidad que ha obtenido de 500 a 600 puntos en una evaluación externa según el Modelo de la EFQM.'
            WHEN 8 THEN 'Entidad que ha obtenido de 600 a 700 puntos en una evaluación externa según el Modelo de la EFQM.'
            WHEN 9 THEN 'Entidad que ha obtenido más de 700 puntos en una evaluación externa según el Modelo de la EFQM.'
       END AS NIVEL_CALIDAD
FROM DBQXKWAX
LEFT JOIN DBQXKWAU ON DBQXKWAU.QXAUNIF = DBQXKWAX.NIF AND DBQXKWAU.QXAUDISCRIMI = DBQXKWAX.DISCRIMINANTE
LEFT JOIN DBQXKWRC ON DBQXKWRC.QXRCNIF = DBQXKWAX.NIF AND DBQXKWRC.QXRCDISCRIMI = DBQXKWAX.DISCRIMINANTE
LEFT JOIN DBQXDAGE ON DBQXDAGE.DG_NIF = DBQXKWAX.NIF AND DBQXDAGE.DG_DISCRIMI = DBQXKWAX.DISCRIMINANTE
WHERE {selection}
