-- The entity's legal representatives in one line, each with the number and letter of its identity
-- document, as the other programmes' forms print them. :NIF and :DISCRIMINANTE come from the main row.
SELECT group_concat(DG_REPRESEN || coalesce(' (D.N.I. ' || DG_DNIREPRE || coalesce('-' || nullif(DG_LETREPRE, ''), '') || ')', ''), '; ')
       AS REPRESENTANTES
FROM DBQXRELE
WHERE DG_NIF = :NIF AND DG_DISCRIMI = :DISCRIMINANTE
