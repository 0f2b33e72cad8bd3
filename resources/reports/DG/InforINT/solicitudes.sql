-- The applications of the latest print run, in the order they were written.
SELECT TIPO, IDACPR, DESCRIP,
       CASE TIPO WHEN 'WQ' THEN 'Wuquenak' WHEN 'JZ' THEN 'Jozvari' WHEN 'ZJ' THEN 'Zajoral'
                 WHEN 'XK' THEN 'Xekuna' WHEN 'KW' THEN 'Kawira' ELSE TIPO END AS PROGRAMA
FROM RELACPR
ORDER BY rowid
