-- The entity's general data with the names of its two municipalities, the staff totals, the
-- check letter of the notification person's DNI and the specific documents its class of entity
-- is asked for.
SELECT DBQXDAGE.*,
       ms.MUTANMUN AS MUN_SOCIAL, ms.MUTAPROV AS PROV_SOCIAL,
       mn.MUTANMUN AS MUN_NOTIF, mn.MUTAPROV AS PROV_NOTIF,
       coalesce(DBQXDAGE.DG_NUMHOMF, 0) + coalesce(DBQXDAGE.DG_NUMHOMT, 0) AS TOTAL_HOMBRES,
       coalesce(DBQXDAGE.DG_NUMMUJF, 0) + coalesce(DBQXDAGE.DG_NUMMUJT, 0) AS TOTAL_MUJERES,
       CASE WHEN DBQXDAGE.DG_ESTADO = 'A' THEN 'NUEVA ALTA' ELSE 'REGISTRO DE ENTIDADES' END AS ORIGEN,
       -- The letter of a national DNI is its number modulo 23; a foreign (X, T, W) or special (K, L)
       -- number counts without its first letter.
       CASE
         WHEN DBQXDAGE.DG_DNIRESPON GLOB '[0-9]*'
           THEN substr('TRWAGMYFPDXBNJZSQVHLCKE', CAST(DBQXDAGE.DG_DNIRESPON AS INTEGER) % 23 + 1, 1)
         WHEN upper(substr(DBQXDAGE.DG_DNIRESPON, 1, 1)) IN ('X', 'T', 'W', 'K', 'L')
           THEN substr('TRWAGMYFPDXBNJZSQVHLCKE', CAST(substr(DBQXDAGE.DG_DNIRESPON, 2) AS INTEGER) % 23 + 1, 1)
       END AS LETRA_RESPON,
       CASE WHEN coalesce(DBQXDAGE.DG_FJE, '') = 'GF'
              THEN 'Presentar, junto con una copia de sus estatutos, un certificado del Registro de Fundaciones del Dadavaro Zezur donde conste:'
            WHEN coalesce(DBQXDAGE.DG_FJE, '') IN ('GA', 'QB')
              THEN 'Presentar, junto con una copia de sus estatutos, certificado del Registro de Asociaciones del Dadavaro Zezur donde conste:'
       END AS DOC_INTRO,
       CASE coalesce(DBQXDAGE.DG_FJE, '')
         WHEN '' THEN 'Presentar la declaración de Alta en el Impuesto de Actividades Económicas.'
         WHEN 'GF' THEN 'La inscripción de la Fundación en dicho Registro, así como la composición de su órgano de Gobierno y la existencia de apoderamientos generales en su caso.'
         WHEN 'GA' THEN 'La inscripción de la Asociación en dicho Registro, así como la composición de su Junta Directiva.'
         WHEN 'QB' THEN 'La inscripción de la Asociación en dicho Registro, así como la composición de su Junta Directiva.'
         WHEN 'P' THEN 'Certificado del secretario de la entidad que acredite quién es el representante que firma la solicitud y las facultades que le otorgan los estatutos o el acuerdo del órgano de gobierno.'
         WHEN 'SD' THEN 'Certificado del secretario de la entidad que acredite quién es el representante que firma la solicitud y las facultades que le otorgan los estatutos o el acuerdo del órgano de gobierno.'
         WHEN 'SI' THEN 'Certificado del secretario de la entidad que acredite quién es el representante que firma la solicitud y las facultades que le otorgan los estatutos o el acuerdo del órgano de gobierno.'
         WHEN 'QR' THEN 'Presentar, junto con una copia de sus estatutos, Nombramiento de la autoridad competente de la Institución.'
         WHEN 'QO' THEN 'Presentar, junto con una copia de sus estatutos, Nombramiento de la Junta o Comité Directivo competente.'
         WHEN 'QC' THEN 'Presentar, junto con una copia de sus estatutos, Nombramiento de la Junta o Comité Directivo competente.'
         ELSE 'Fotocopia de las Escrituras de Constitución que incluya los estatutos de la sociedad e inscripción en el Registro Mercantil.'
       END AS DOC1,
       -- The first document of local corporations and administration bodies has no year.
       CASE WHEN coalesce(DBQXDAGE.DG_FJE, '') NOT IN ('P', 'SD', 'SI') THEN 'S' END AS DOC1_ANIO,
       CASE
         WHEN coalesce(DBQXDAGE.DG_FJE, '') = '' THEN 'Presentar la declaración de Alta en el Régimen de Autónomos.'
         WHEN DBQXDAGE.DG_FJE IN ('GA', 'QB')
           THEN 'En el supuesto de existir apoderamiento a un tercero para representar a la asociación, presentar una copia de la escritura de apoderamiento.'
         WHEN DBQXDAGE.DG_FJE NOT IN ('GF', 'P', 'SD', 'SI', 'QR', 'QO', 'QC')
           THEN 'En el supuesto de existir apoderamiento a terceros para representar a la asociación, presentarán una copia de la escritura de apoderamiento.'
       END AS DOC2,
       CASE WHEN coalesce(DBQXDAGE.DG_FJE, '') NOT IN ('', 'GF', 'GA', 'QB', 'P', 'SD', 'SI', 'QR', 'QO', 'QC')
              THEN 'Asimismo, deberán presentar una declaración responsable con cifras de las Ayudas Minimis recibidas en los últimos tres años. (Máximo 100.000 Euros).'
       END AS DOC3
FROM DBQXDAGE
LEFT JOIN Tabla_Municipios ms ON ms.RNCECMUN = DBQXDAGE.DG_MUNSOCIAL
LEFT JOIN Tabla_Municipios mn ON mn.RNCECMUN = DBQXDAGE.DG_MUNNOTIF
WHERE {selection}
ORDER BY DBQXDAGE.DG_NIF, DBQXDAGE.DG_DISCRIMI
