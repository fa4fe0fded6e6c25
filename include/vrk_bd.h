/* vrk_bd: the database and search engine of a legal-information system.
 *
 * This header is a host's whole view of the engine. It is valid C11 and C++.
 *
 * Conventions
 *
 * - Call VrkInit, VrkOpenBd, any number of work calls, VrkCloseBd and VrkEnd, in this order. The
 *   engine can then be started again. A call out of order is safe and finds no database open.
 * - The engine serves one caller at a time. StopP alone may come from another thread.
 * - Every text and path is in code page 1251. In a path both "\" and "/" separate, and an existing
 *   file is found whatever its letter case.
 * - A text field of a record may fill its whole size without a terminating zero.
 * - A function returns a result code, VRK_OK for success, unless it says otherwise. Any function
 *   may also answer VRK_NO_MEMORY, and VRK_BAD_ARGUMENT for a null pointer that it cannot do
 *   without.
 * - The items of a list that the engine hands out lie in one of its two result buffers, one for
 *   Schala and one for SchalaE. Never free them. They last until the next call that returns a list
 *   of either kind, VrkFreeMem or VrkEnd, and may be handed to that next call as its input.
 * - A function whose name ends in _One works on the current database: the one that the last call
 *   selected, and the first open one after VrkOpenBd.
 * - Messages for the user go to standard error, one UTF-8 line each.
 */
#ifndef VRK_BD_H
#define VRK_BD_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#define VRK_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Result codes ---------------------------------------------------------------------------- */

/* The codes that several families of functions share. A family's own codes stand with it, and one
 * number can mean different things in different families. */
#define VRK_BAD_ARGUMENT (-2)      /* a required pointer is null */
#define VRK_FAILED (-1)            /* a failure that has no code of its own */
#define VRK_OK 0                   /* success */
#define VRK_NOT_OPEN 1             /* no open database has that number or path */
#define VRK_FILE_MISSING 5         /* a file cannot be opened or created */
#define VRK_INDEX_MISSING 7        /* a field index is missing or damaged */
#define VRK_INDEX_OUTDATED 8       /* a field index is not dated like the record store */
#define VRK_TEXT_INDEX_OUTDATED 10 /* the text index is not dated like the record store */
#define VRK_TEXT_INDEX_MISSING 11  /* the text index is missing, damaged or out of reach */
#define VRK_TEXT_SEARCH_FAILED 16  /* the full-text library cannot serve the request */
#define VRK_WRITE_FAILED 22        /* a file cannot be written */
#define VRK_FILE_BUSY 23           /* other processes kept changing the file for 5 s; not written */
#define VRK_NO_MEMORY 40           /* out of memory */
#define VRK_TEMP_INDEX_FAILED 41   /* a temporary index cannot be built */
#define VRK_NO_CURRENT_DATABASE 78 /* the call needs a current database and there is none */
#define VRK_BAD_STORE 83           /* a record store is missing or is none of ours */
#define VRK_BAD_RECORD 89          /* no such record, or a damaged one */
#define VRK_CANCELLED 200          /* StopP ended the call */

/* ---- Documents and lists --------------------------------------------------------------------- */

/* Database numbers that have a fixed role. */
enum VrkDatabaseRole {
  VRK_DB_ACTS = 0,          /* national legislation */
  VRK_DB_INTERNATIONAL = 2, /* international acts, which have rubrics of their own */
  VRK_DB_COURT = 7,         /* court decisions, paired with VRK_DB_ACTS by registration number */
  VRK_DB_BASE = 8,          /* the base database: indexes only, no cards */
  VRK_DB_PRACTICE = 25,     /* legal practice, which takes the practice filter */
  VRK_DB_REFERRING = 50,    /* the database whose references are asked for apart */
  VRK_DB_ON_BASE = 80       /* the database that draws on VRK_DB_BASE */
};

#pragma pack(push, 1)
/* One document. */
typedef struct ENRec {
  uint16_t database; /* the database's number in the main ini file */
  uint32_t record;   /* counted from 1 */
} ENRec;
#pragma pack(pop)

/* A list of record numbers of one database, of database numbers, or of link types. */
typedef struct Schala {
  uint32_t count;
  uint32_t* items;
} Schala;

/* A list of documents of any databases. */
typedef struct SchalaE {
  uint32_t count;
  ENRec* items;
} SchalaE;

/* ---- The query record ------------------------------------------------------------------------ */

enum VrkQueryLimit { VRK_MAX_ENTRIES = 50, VRK_MAX_CONDITIONS = 25, VRK_MAX_SORT_KEYS = 10 };

/* How an entry joins the entries before it, and a block the blocks before it. "And" binds tighter
 * than "or". Any other value leaves the entry or block out. */
enum VrkOperator { VRK_OR = 256, VRK_OR_NOT = 257, VRK_AND = 512, VRK_AND_NOT = 513 };

/* How a date or code compares. For a rubric, VRK_EQUAL is that rubric alone, the two "greater"
 * codes take its sub-rubrics too, and the two "less" codes take it and every later rubric under the
 * same top-level one. */
enum VrkComparison {
  VRK_EQUAL = 1,
  VRK_GREATER = 256,
  VRK_GREATER_OR_EQUAL = 257,
  VRK_LESS = 512,
  VRK_LESS_OR_EQUAL = 513
};

/* The conditions of a query, as ZAPROS1.order names them. There is no condition 12. */
enum VrkCondition {
  VRK_COND_CODE_AKT = 1,
  VRK_COND_TEXT = 2,
  VRK_COND_VID_AKT = 3,
  VRK_COND_ORG_PR = 4,
  VRK_COND_D_PR = 5,
  VRK_COND_IST_PUBL = 6,
  VRK_COND_D_PUBL_FULL = 7,
  VRK_COND_NUM_PUBL = 8,
  VRK_COND_NUM_PR = 9,
  VRK_COND_IDX_RYB = 10,
  VRK_COND_TERM = 11,
  VRK_COND_D_VVOD = 13,
  VRK_COND_D_END = 14,
  VRK_COND_D_REG = 15,
  VRK_COND_REG_NUM = 16,
  VRK_COND_NUM_GOS_REG = 17,
  VRK_COND_D_GOS_REG = 18,
  VRK_COND_PR_NORM = 19,
  VRK_COND_COUNTRY = 20,
  VRK_COND_D_PODPIS = 21,
  VRK_COND_D_RATIF = 22,
  VRK_COND_MESTO_PODPIS = 23,
  VRK_COND_STATUS = 24,
  VRK_COND_RAZDEL = 25
};

/* Bits of VrkTextBlock.options. Of the language bits the highest one set counts. */
enum VrkTextOption {
  VRK_TEXT_IN_ORDER = 0x04,        /* the words must stand in the order given */
  VRK_TEXT_BOTH_LANGUAGES = 0x10,  /* search the Russian and the Belarusian forms */
  VRK_TEXT_RUSSIAN_ONLY = 0x20,    /* search the Russian forms */
  VRK_TEXT_BELARUSIAN_ONLY = 0x40, /* search the Belarusian forms */
  VRK_TEXT_FIXED_WINDOW = 0x80,    /* never widen the window */
  VRK_TEXT_WIDEN_ZERO = 0x100,     /* when window 0 finds nothing, try a wider one */
  VRK_TEXT_HEADINGS = 0x200        /* search the headings of the text */
};

/* Bits of VrkTextBlock.word_flags. */
enum VrkWordFlag { VRK_WORD_EXACT = 1, VRK_WORD_LOOSE = 2 };

/* Whether a document is in force today. */
enum VrkValidity { VRK_LOST_FORCE = 0, VRK_IN_FORCE = 1, VRK_NOT_YET_IN_FORCE = 4 };

/* The direction of a sort. Any value but VRK_DESCENDING sorts ascending. */
enum VrkSortOrder { VRK_ASCENDING = 0, VRK_DESCENDING = 1 };

#pragma pack(push, 1)
/* A word, where "*" stands for any characters, or the name of a field to sort by. An empty word
 * ends a list. */
typedef struct MASKA {
  uint16_t op;
  char word[30];
} MASKA;

/* A code of a classifier. The value 0 ends a list. */
typedef struct MASKA_Code {
  uint16_t op;
  uint16_t comparison;
  uint32_t value;
} MASKA_Code;

/* A date, dd.mm.yyyy with any separators. An empty date ends a list. An entry whose date names no
 * day selects nothing, also as an end of a range: a day above 31, a month above 12, or a part that
 * is no number. A part left blank is 0, so "  .  .1999" bounds a range at the start of 1999. */
typedef struct MASKA_Date {
  uint16_t op;
  uint16_t comparison;
  char date[11];
} MASKA_Date;

/* A rubric of up to five parts, such as 12.3.1. An empty rubric ends a list. An entry whose rubric
 * no card can hold selects nothing: a part above 65535, or no part but 0. A sixth part is left
 * out. */
typedef struct MASKA_IdxRub {
  uint16_t op;
  uint16_t comparison;
  char rubric[30];
} MASKA_IdxRub;

typedef struct VrkTextBlock {
  uint16_t op;
  uint16_t options; /* VrkTextOption bits */
  int32_t window;   /* how many other words may stand among the words; negative for any number */
  uint16_t word_flags[VRK_MAX_ENTRIES];
  MASKA entries[VRK_MAX_ENTRIES];
} VrkTextBlock;

typedef struct VrkCodeBlock {
  uint16_t op;
  MASKA_Code entries[VRK_MAX_ENTRIES];
} VrkCodeBlock;

typedef struct VrkDateBlock {
  uint16_t op;
  MASKA_Date entries[VRK_MAX_ENTRIES];
} VrkDateBlock;

typedef struct VrkStringBlock {
  uint16_t op;
  MASKA entries[VRK_MAX_ENTRIES];
} VrkStringBlock;

typedef struct VrkRubricBlock {
  uint16_t op;
  MASKA_IdxRub entries[VRK_MAX_ENTRIES];
} VrkRubricBlock;

/* A query: one block for each condition, and the sentence that the user typed. Start from zero
 * bytes; a block whose op is 0 takes no part. The blocks are named like the card's fields. */
typedef struct ZAPROS1 {
  uint16_t order[VRK_MAX_CONDITIONS]; /* VrkCondition values up to the first 0; none for all */
  VrkTextBlock Code_akt;
  VrkTextBlock Text;
  VrkCodeBlock Vid_akt;
  VrkCodeBlock Org_pr;
  VrkDateBlock D_pr;
  VrkCodeBlock Ist_publ;
  VrkDateBlock D_publ_full;
  VrkStringBlock Num_publ;
  VrkTextBlock Num_pr;
  VrkRubricBlock Idx_ryb;
  VrkCodeBlock Term;
  VrkDateBlock D_vvod;
  VrkDateBlock D_end;
  VrkDateBlock D_reg;
  VrkStringBlock Reg_num;
  VrkStringBlock Num_gos_reg;
  VrkDateBlock D_gos_reg;
  VrkCodeBlock Pr_norm;
  VrkCodeBlock Country;
  VrkDateBlock D_Podpis;
  VrkDateBlock D_Ratif;
  VrkCodeBlock Mesto_podpis;
  VrkCodeBlock Status;
  VrkCodeBlock Razdel;
  uint8_t flags;  /* bit 0: a range of D_pr looks at each document's first date only */
  char status;    /* a VrkValidity as a digit, or '2' for no filter; a non-digit reads as '0' */
  char interpret; /* '1': interpret the free string */
  char language;  /* '0' both languages, '1' Russian, '2' Belarusian */
  char practice;  /* '0' or '1': the practice filter of VRK_DB_PRACTICE */
  char reserved[3];
  char free[256]; /* the free search string */
} ZAPROS1;

/* ---- The card -------------------------------------------------------------------------------- */

/* The card of a document. Unused values of a field are zero. Dates are texts, dd/mm/yyyy; rubrics
 * are five numbers; other documents are named by their registration numbers. */
typedef struct VrkCard {
  char Reg_num[13];            /* registration number, unique in a database */
  uint32_t Vid_akt;            /* act type */
  uint32_t Org_pr[15];         /* issuing bodies */
  uint32_t Org_pr_old[15];     /* issuing bodies, in their former codes */
  char Num_pr[15][31];         /* act numbers */
  char D_pr[15][11];           /* dates of adoption */
  char Code_akt[1200];         /* title */
  char D_reg[11];              /* date of registration */
  uint16_t Idx_ryb[40][5];     /* rubrics */
  char D_vvod[11];             /* date of entry into force */
  char D_end[11];              /* date that ends the validity; 01/01/1800 for none */
  uint32_t Ist_publ[15];       /* sources of publication */
  char D_publ[15][5];          /* years of publication */
  char Num_publ[15][8];        /* issue numbers */
  char St_publ[15][12];        /* articles in the source of publication */
  char D_publ_full[15][11];    /* dates of publication */
  char Osn_pr[20][13];         /* acts that this one is based on */
  char Akt_new[1000][13];      /* acts that it amends */
  char Priost[100][13];        /* acts that it suspends */
  char Otm_akt[1000][13];      /* acts that it repeals */
  char Ots_dok[150][13];       /* documents that it refers to */
  char Continue[50][13];       /* acts that it prolongs */
  char Restore[50][13];        /* acts that it puts back into force */
  char Raspost[50][13];        /* acts whose scope it extends */
  char DopInf[20][13];         /* documents with further information */
  uint32_t Term[500];          /* terms */
  uint32_t Secret;             /* classification mark */
  uint32_t Lang;               /* language */
  uint32_t P_Basa[20];         /* thematic sections */
  uint16_t Kol_page;           /* number of pages */
  char Slush[8];               /* service marks: the stored formats of the text */
  char Num_gos_reg[16];        /* state registration number */
  char D_gos_reg[11];          /* date of state registration */
  uint32_t Mesto_podpis;       /* place of signing */
  uint32_t Pr_norm;            /* whether the act is normative */
  uint32_t Country[200];       /* participating countries */
  char D_Podpis[200][11];      /* dates of signing */
  char D_Ratif[200][11];       /* dates of ratification */
  char D_Vstup[200][11];       /* dates on which a treaty took effect */
  char Uslov_Vstup[2048];      /* conditions of taking effect */
  uint32_t Status;             /* status */
  uint16_t Idx_ryb_EPK[40][5]; /* rubrics of the unified legal classifier */
  uint32_t Razdel;             /* representative body of an international organisation */
  char Akt_Ratif[13];          /* act of ratification */
  char Akt_Pravop[13];         /* act of succession */
  char Akt_Pris[13];           /* act of accession */
  char Akt_Utv[13];            /* act of approval */
  uint16_t NumBd;              /* the database that the document belongs to */
  uint16_t NumBd_Dop[10];      /* further such databases */
  uint32_t Num_updK[5];        /* numbers of the card's updates */
  char D_updK[5][11];          /* dates of the card's updates */
  uint32_t Num_updT[5];        /* numbers of the text's updates */
  char D_updT[5][11];          /* dates of the text's updates */
  uint16_t WReserv[10];        /* reserved */
  char CReserv[512];           /* reserved */
} VrkCard;
#pragma pack(pop)

/* ---- Start and end --------------------------------------------------------------------------- */

#define VRK_BAD_DATABASE_LIST 79    /* CountBD is outside 1 to 512, or a Num<i> is no number */
#define VRK_NO_SLOT 79              /* in the list of open errors: 512 databases are open already */
#define VRK_NO_LINGUISTIC_FOLDER 80 /* the root has no database\Common\ldb */
#define VRK_OPENED_WITH_ERRORS 84   /* see VrkGetErrOpenHuzk; also when no database is open */

/* Starts the engine with the settings of the main ini file. */
VRK_API int32_t VrkInit(const char* main_ini_path);

/* Opens the databases that the main ini file lists; those that are open already stay open. With
 * VRK_OPENED_WITH_ERRORS the sound databases can still be used; with VRK_BAD_DATABASE_LIST and
 * VRK_NO_LINGUISTIC_FOLDER nothing is opened. */
VRK_API int32_t VrkOpenBd(const char* main_ini_path);

/* Lists the databases that VrkOpenBd found fault with; each item's record is a result code. With
 * VRK_TEXT_INDEX_OUTDATED and VRK_TEXT_INDEX_MISSING the database is open all the same. A database
 * numbered 80 without the base database, or a second one, has VRK_FILE_MISSING. A record store of
 * more than 524,287 records has VRK_BAD_STORE, as an index cannot tell its later records from the
 * earlier ones. Ask before any other call that returns a list. */
VRK_API int32_t VrkGetErrOpenHuzk(SchalaE* errors);

/* Opens the current database anew from a database ini file and answers one of those codes. */
VRK_API int32_t VrkOpenBd_One(const char* ini_path);

/* Closes all databases. */
VRK_API int32_t VrkCloseBd(void);

/* Closes what is still open, frees the engine's buffers and unloads the language libraries. */
VRK_API int32_t VrkEnd(void);

/* Frees the two result buffers. */
VRK_API int32_t VrkFreeMem(void);

/* Asks the running search or sort to stop with VRK_CANCELLED, and so a text that arj is unpacking
 * for VrkGetText. Any thread may call it. */
VRK_API int32_t StopP(void);

/* ---- Databases and cards --------------------------------------------------------------------- */

#pragma pack(push, 1)
typedef struct VrkDatabaseInfo {
  uint32_t update_number;
  char date[11]; /* dd/mm/yyyy */
} VrkDatabaseInfo;
#pragma pack(pop)

/* The update number and the date of a database, named by its number or by its ini file, which
 * becomes the current one. VRK_FAILED when it is not open. */
VRK_API int32_t VrkGetInfoBdN(uint16_t database, VrkDatabaseInfo* info);
VRK_API int32_t VrkGetInfoBdI(const char* ini_path, VrkDatabaseInfo* info);

/* The same with the date of the last update. */
VRK_API int32_t VrkGetInfoLastUpdBdN(uint16_t database, VrkDatabaseInfo* info);
VRK_API int32_t VrkGetInfoLastUpdBdI(const char* ini_path, VrkDatabaseInfo* info);

/* The number of documents that are not deleted, in a database, which becomes the current one, or
 * in all. The sum goes by database number: where two databases share one, the first counts twice.
 */
VRK_API int32_t VrkRecCountNumBd(uint16_t database, uint32_t* count);
VRK_API int32_t VrkRecCountIniBd(const char* ini_path, uint32_t* count);
VRK_API int32_t VrkRecCountAll(uint32_t* count);

/* The record count that the database's header states. Answers the database's last error. */
VRK_API int32_t VrkNumberRecNumBd(uint16_t database, uint32_t* count);

/* Reads a document's card; its database becomes the current one. A negated record number reads
 * Reg_num, Vid_akt and Org_pr only. VRK_NOT_OPEN or VRK_BAD_RECORD. */
VRK_API int32_t VrkGetRecBd(ENRec document);

/* The address of the card last read. It never changes. */
VRK_API int32_t VrkGetAdrRec(const VrkCard** card);

/* The current database and the record last read from it in full, 0 for none. */
VRK_API int32_t VrkGetCurRec(ENRec* document);

/* VRK_WRITE_FAILED when no file can be created in the installation. While databases are open it
 * answers what VrkOpenBd found. */
VRK_API int32_t VrkCheckWrite(const char* main_ini_path);

#define VRK_BUFFER_TOO_SMALL 2

/* Past the room that it is given, MemoryUnPack inflates only to measure, and no further than this
 * in all: a packed record holds one card, which is far smaller, and measuring this much takes about
 * a tenth of a second, however much more the stream would give. */
#define VRK_UNPACK_MEASURE_LIMIT ((size_t)64 << 20)

/* Compress to a zlib stream, and inflate one. *out_size is the room in out, and receives the size
 * of the result, also with VRK_BUFFER_TOO_SMALL; then out holds as much of it as fits. A result
 * longer than both the room and VRK_UNPACK_MEASURE_LIMIT is not measured: *out_size receives
 * SIZE_MAX. VRK_FAILED for a damaged stream. */
VRK_API int32_t MemoryPack(const void* in, size_t in_size, void* out, size_t* out_size);
VRK_API int32_t MemoryUnPack(const void* in, size_t in_size, void* out, size_t* out_size);

/* ---- List operations ------------------------------------------------------------------------- */

/* "Global order" is the databases in opening order, and ascending records within each. A call that
 * orders documents or removes repeats drops an entry whose database is not open or has no such
 * record. */

/* Computes b op a, in global order and without repeats: VRK_OR unites, VRK_AND intersects and
 * VRK_AND_NOT takes the documents of a out of b. Any other operator answers b as it is. */
VRK_API int32_t VrkCombSps(uint16_t op, const SchalaE* a, const SchalaE* b, SchalaE* out);
VRK_API int32_t VrkCombSps_One(uint16_t op, const Schala* a, const Schala* b, Schala* out);

/* Computes (b op a) op c. A null c is an empty list. */
VRK_API int32_t VrkCombSps3(uint16_t op, const SchalaE* a, const SchalaE* b, const SchalaE* c,
                            SchalaE* out);

/* VrkCombSps, then VrkSortBd. */
VRK_API int32_t VrkCombSps_AndSort(uint16_t op, const SchalaE* a, const SchalaE* b, SchalaE* out,
                                   const MASKA* keys, uint16_t order);

/* Keeps the first occurrence of each document, in the order of the list. */
VRK_API int32_t DelDubl_ENRec(const SchalaE* in, SchalaE* out);

/* Counts the entries of one database. */
VRK_API int32_t VrkGetCountSch(const SchalaE* list, uint16_t database, uint32_t* count);

/* Keeps the entries of the given databases, in the order of the list. */
VRK_API int32_t VrkGetSchFromSch(const Schala* databases, const SchalaE* in, SchalaE* out);

/* The databases that occur in a list, ascending. */
VRK_API int32_t VrkGetNumBdFromSch(const SchalaE* in, Schala* out);

/* ---- Structured search ----------------------------------------------------------------------- */

/* A search of one database answers its record numbers, ascending and without deleted documents.
 * With any code but VRK_OK the list is empty. A restriction keeps only the documents that it names:
 * a null one is none, and an empty one lets nothing pass. A list of entries is read up to its first
 * empty entry. Only a list that fills a block of a query may do without one: a block is read for at
 * most its VRK_MAX_ENTRIES. A list given on its own, as to VrkSearchTerm, VrkSearchIdxRub and
 * VrkSearchTextBd, is read to its empty entry however long it is, and must have one; a host that
 * hands them a full block's list adds an empty entry after it.
 *
 * A search of several databases makes each listed one that is open current in turn and joins their
 * hits. It goes on after a database that failed, and its code is that of the LAST database
 * searched, so VRK_OK does not vouch for the others. In the same way StopP ends only the search of
 * the database that is being searched; the next one starts afresh. */

/* Evaluates the blocks of a query in its order. An entry of a code block always asks for an equal
 * code. In a date block every date that is found must also satisfy each entry whose op is VRK_AND.
 *
 * The query is normalised, and the changes stay. Code_akt without a word gets op 0. In every block
 * that runs, the first entry's "or" becomes "and", the comparisons of codes become VRK_EQUAL, and
 * words that are sought one by one are cut at their first blank and put in lower case. A lone
 * "less" entry of D_end gets a second one that leaves out 01/01/1800. The options of Code_akt and
 * Text take up the query's language and interpret flag; they are cleared, and the window set to -1,
 * for words that are all joined by "and" without a window.
 *
 * A text condition that another database has just answered counts as the same search going on, as
 * when a host searches its databases one by one: once one has found something, the next ones do not
 * widen its window. Asked again of a database that has answered it, it is a search of its own.
 *
 * VRK_INDEX_MISSING, VRK_TEXT_INDEX_MISSING, VRK_CANCELLED, or VRK_FAILED after a message. */
VRK_API int32_t VrkSearchBd_One(ZAPROS1* query, const Schala* restriction, Schala* out);

/* The same over several databases, of which those that the restriction does not name are left out.
 * VRK_DB_INTERNATIONAL is searched by its own rubrics when it is listed alone, and otherwise by the
 * unified ones; VrkSearchBd_One keeps to the last such choice. VRK_DB_PRACTICE listed alone also
 * takes the query's practice filter. Each call is a search of its own: a text condition is not
 * widened again in the later databases once one has found something, but nothing carries over
 * from an earlier call or into a later one, so the same call gives the same answer. */
VRK_API int32_t VrkSearchBd(ZAPROS1* query, const Schala* databases, const SchalaE* restriction,
                            SchalaE* out);

/* As VrkSearchBd, without the practice filter and with the text conditions prepared afresh. */
VRK_API int32_t VrkSearchBd_Classic(ZAPROS1* query, const Schala* databases,
                                    const SchalaE* restriction, SchalaE* out);

#define VRK_NO_PRACTICE_FILTER 1 /* the query's practice is neither '0' nor '1' */

/* The documents of the current database whose practice code is the query's. */
VRK_API int32_t VrkSearchBd_Actual_PPrakt(const ZAPROS1* query, const Schala* restriction,
                                          Schala* out);

/* Searches by terms, with the comparisons as given. The first entry's "or" becomes "and". */
VRK_API int32_t VrkSearchTerm_One(MASKA_Code* codes, const Schala* restriction, Schala* out);
VRK_API int32_t VrkSearchTerm(MASKA_Code* codes, const Schala* databases,
                              const SchalaE* restriction, SchalaE* out);
VRK_API int32_t VrkSearchTerm_AndSort(MASKA_Code* codes, const Schala* databases,
                                      const SchalaE* restriction, SchalaE* out, const MASKA* keys,
                                      uint16_t order);

enum VrkClassification {
  VRK_UNIFIED_RUBRICS = 1,      /* which every database has */
  VRK_INTERNATIONAL_RUBRICS = 2 /* which VRK_DB_INTERNATIONAL alone has */
};

/* Searches by the rubrics of a VrkClassification. The first entry's "or" becomes "and". */
VRK_API int32_t VrkSearchIdxRub_One(MASKA_IdxRub* rubrics, const Schala* restriction, Schala* out,
                                    uint16_t classification);
VRK_API int32_t VrkSearchIdxRub(MASKA_IdxRub* rubrics, const Schala* databases,
                                const SchalaE* restriction, SchalaE* out, uint16_t classification);
VRK_API int32_t VrkSearchIdxRub_AndSort(MASKA_IdxRub* rubrics, const Schala* databases,
                                        const SchalaE* restriction, SchalaE* out, const MASKA* keys,
                                        uint16_t order, uint16_t classification);

/* Searches the texts. With full-text indexes the first word is the whole query, and the code is
 * VRK_TEXT_SEARCH_FAILED for an index that is missing, 1 for one that is out of date and 2 for one
 * of another type. With B-tree indexes the words combine by their operators as given, so a leading
 * "or" passes every document. */
VRK_API int32_t VrkSearchTextBd_One(MASKA* words, const Schala* restriction, Schala* out);
VRK_API int32_t VrkSearchTextBd(MASKA* words, const Schala* databases, const SchalaE* restriction,
                                SchalaE* out);

/* Shows a message under the caption "OK_CALL". */
VRK_API int32_t msg(const char* text);

/* ---- Filters and lookups --------------------------------------------------------------------- */

/* Keeps the documents that have a VrkValidity today and are not deleted, by ascending database and
 * record. Any other status leaves the list as it is. When a database cannot be filtered the code is
 * that of its search, and the list holds the documents of the others. */
VRK_API int32_t VrkSps_Status(uint16_t status, const SchalaE* in, SchalaE* out);
VRK_API int32_t VrkSps_Status_One(uint16_t status, const Schala* in, Schala* out);

enum VrkFormList { VRK_FORMS = 1, VRK_FORM_SOURCES = 2 };

/* The records of a VrkFormList of the current database, deleted ones included. VRK_INDEX_MISSING
 * unless the database has both lists. */
VRK_API int32_t VrkSpsForm(uint16_t list, const Schala* restriction, Schala* out);

/* Looks up `count` registration numbers of 13 bytes each, up to the first empty one. Each gives the
 * document of the first open database that holds it; {0, 0} when none does or the document is
 * deleted. VRK_INDEX_MISSING when the last database asked has no index of them, and with an empty
 * list when an index is damaged. */
VRK_API int32_t VrkGetNumZapFromRegNum_Sps(const char* numbers, uint16_t count, SchalaE* out);

#define VRK_PAIR_NOT_OPEN 83 /* VRK_DB_ACTS and VRK_DB_COURT are not both open */

/* A court decision and an act are a pair when the first 12 characters of the one's registration
 * number are the other's. This removes repeats, and the decisions whose act is listed too. */
VRK_API int32_t DelDublNRForSud(const SchalaE* in, SchalaE* out);

/* For each entry the other document of its pair, or {0, 0}; with VRK_PAIR_NOT_OPEN all are {0, 0}.
 */
VRK_API int32_t GetDublNRSud(const SchalaE* in, SchalaE* out);

/* Does nothing; kept for hosts that call it. */
VRK_API int32_t VrkGetPaket(uint32_t unused);

/* ---- Sorting --------------------------------------------------------------------------------- */

/* Sorts by up to VRK_MAX_SORT_KEYS indexed fields, in a VrkSortOrder, and lists each document once.
 * Documents with equal keys stay in global order, or its reverse when descending. Null or no keys
 * leave the list as it is, and a null list leaves out as it is.
 *
 * By one key a document stands at the first of its values in the direction of the sort, and one
 * without a value is the smallest. By several it counts with its largest value of each, and one
 * without a value ranks with the smallest; six keys count in full, the seventh coarsely and further
 * ones not at all. Only values that their index marks for sorting are looked at.
 *
 * VRK_TEMP_INDEX_FAILED for an unknown field, a damaged index, or when the current database's
 * temporary folder cannot be written; VRK_CANCELLED. */
VRK_API int32_t VrkSortBd(const SchalaE* in, SchalaE* out, const MASKA* keys, uint16_t order);

/* Does nothing; kept for hosts that call it. */
VRK_API int32_t VrkSortBd_One(const Schala* in, Schala* out, const MASKA* keys, uint16_t order);

/* Counts a list's documents by act type. Each entry of out holds a type's code as its database and
 * the count as its record, by ascending code. A null or empty list leaves out as it is. */
VRK_API int32_t VrkGetVidAkt_Schala(const SchalaE* in, SchalaE* out);

/* ---- Free-text search ------------------------------------------------------------------------ */

/* Values of ZAPROS1.interpret. Every value but VRK_INTERPRET means a plain query. */
enum VrkInterpretation { VRK_PLAIN = '0', VRK_INTERPRET = '1', VRK_REWRITTEN = '2' };

/* The search for a user's query. `restriction` and `keys` may be null; `order` is a VrkSortOrder.
 *
 * A plain query is run once, filtered by its status and sorted. A blank or zero status reads as
 * '0', VRK_LOST_FORCE: write '2' for no filter.
 *
 * With VRK_INTERPRET, put what the user typed into the free string, the act type, issuer, date and
 * numbers that it names into their conditions, its other words into Text, and list those conditions
 * in the order list. The answer is ranked, best first, and sorted within each rank. It may hold
 * documents that meet only some of the conditions. The status is not applied, unless the query ends
 * as a plain one. The restriction limits the searches for topics, for the previous query and for
 * the card conditions, and not those for words. A topic is searched in VRK_DB_ACTS or
 * VRK_DB_INTERNATIONAL, whether or not `databases` lists it.
 *
 * The engine may write into the query:
 * - a free string that is only a state registration number makes it the query for that number;
 * - an act number with a "/" or an open date (01.01.0001 twice) makes it a plain query by masks,
 *   marked VRK_REWRITTEN;
 * - "проект закона" and "проект кодекса" add the act type of such drafts;
 * - an act type that the issuer never used makes it VRK_PLAIN, if titles answer it instead;
 * - a statistical form's number replaces the free string by the form's name.
 *
 * VRK_OK does not promise a complete answer to an interpreted query. The answer takes many searches
 * and sorts, and the code is that of the last. One that meets a missing or damaged index, or that
 * StopP ends, leaves its part out, and the rest go on; a search for the words of Text is not
 * reported even when it is the last. So the list may be partial, or empty, with VRK_OK. A host that
 * has called StopP should discard the list, and one that must know of damage can run the conditions
 * through VrkSearchBd, one database at a time. The strategies and special searches below behave
 * alike. */
VRK_API int32_t VrkSearchBd_AndSort(ZAPROS1* query, const Schala* databases,
                                    const SchalaE* restriction, SchalaE* out, const MASKA* keys,
                                    uint16_t order);

/* Leaves a query for the next interpreted search, whose answer its hits then lead in place of a
 * topic's. A record of zero bytes withdraws it. */
VRK_API int32_t VrkPrevZapros(const ZAPROS1* query);

/* The plain search for one rubric. A status that is no VrkValidity asks for no filter. */
VRK_API int32_t VrkSearchRubStatus_AndSort(const MASKA_IdxRub* rubric, const Schala* databases,
                                           const SchalaE* restriction, SchalaE* out,
                                           const MASKA* keys, uint16_t order, uint16_t status);

/* The calls below are the parts that VrkSearchBd_AndSort is made of. They only read the query.
 *
 * A strategy searches for the words of the free string and merges its hits with `previous`, which
 * may be null for an empty list. */

/* Titles. A few hits go first, many go last. When the order list begins with VRK_COND_CODE_AKT only
 * `previous` is searched. In text mode `previous` keeps its order. */
VRK_API int32_t VrkSearchBd_Sort_SearchStr(const ZAPROS1* query, const Schala* databases,
                                           const SchalaE* previous, SchalaE* out, const MASKA* keys,
                                           const uint16_t* order, bool text_mode);

/* The same, counting only the hits that are new. The text mode is not used. */
VRK_API int32_t VrkSearchBd_Sort_SearchStr_New(const ZAPROS1* query, const Schala* databases,
                                               const SchalaE* previous, SchalaE* out,
                                               const MASKA* keys, const uint16_t* order,
                                               bool text_mode);

/* The phrase in headings and in titles; in text mode in headings and in texts. */
VRK_API int32_t VrkSearchBd_Sort_SearchStrTxt(const ZAPROS1* query, const Schala* databases,
                                              const SchalaE* previous, SchalaE* out,
                                              const MASKA* keys, const uint16_t* order,
                                              bool text_mode);

/* `previous`, then the titles, then the texts that mention the first word of Num_pr. The text mode
 * is not used. */
VRK_API int32_t VrkSearchBd_Sort_NumPr(const ZAPROS1* query, const Schala* databases,
                                       const SchalaE* previous, SchalaE* out, const MASKA* keys,
                                       const uint16_t* order, bool text_mode);

/* The same, where in text mode `previous` keeps its order. */
VRK_API int32_t VrkSearchBd_Sort_NumPr_GOOD(const ZAPROS1* query, const Schala* databases,
                                            const SchalaE* previous, SchalaE* out,
                                            const MASKA* keys, const uint16_t* order,
                                            bool text_mode);

/* Ranks the documents by where the words of the Text condition stand (title, heading, text) and how
 * close together, within `previous` unless that is null. `out` stays as it is when the order list
 * does not name VRK_COND_TEXT. The code is VRK_OK even after StopP or with a missing or damaged
 * index: a search that fails leaves its rank empty, and a sort that fails the whole list. */
VRK_API int32_t VrkSearchBd_Etaps(const ZAPROS1* query, const Schala* databases,
                                  const SchalaE* previous, SchalaE* out, const MASKA* keys,
                                  const uint16_t* order);

/* These search for a few special phrases ("акция 3+2", "2010+2011", "полномочия президента"), and
 * for the statute of an authority that the act type and the issuer name. *unanswered becomes false
 * when the query is answered. `out` stays as it is when no rule applies. */
VRK_API int32_t SearchBd_AndSort_Alt(const ZAPROS1* query, const Schala* databases, SchalaE* out,
                                     const MASKA* keys, uint16_t order, bool* unanswered);
VRK_API int32_t SearchBd_AndSort_Alt_VO(const ZAPROS1* query, const Schala* databases, SchalaE* out,
                                        const MASKA* keys, uint16_t order, bool* unanswered);

enum VrkStageLimit { VRK_MAX_STAGES = 20 };

/* Appends a stage to a list of the caller's: `y` op `x`, or all of `x` when `y` is null or that is
 * empty. entries->items is null or comes from malloc; it is reallocated, and the caller frees it.
 * The stage's length goes into `counts`, which has room for VRK_MAX_STAGES. A stage that is empty,
 * or for which there is no room, is left out. VRK_NO_MEMORY leaves the list as it was. */
VRK_API int32_t AddSchToSch(uint16_t op, const SchalaE* x, const SchalaE* y, SchalaE* entries,
                            Schala* counts);

/* ---- Full text and the word dictionary ------------------------------------------------------- */

/* Lists the documents in whose texts several of the words stand close together, those with the most
 * words first. Nothing is found for more than 16 words. When the words are those of the last text
 * condition, they are searched in the Russian forms that it gave them. A null or empty restriction
 * is none. VRK_TEXT_INDEX_MISSING, VRK_TEMP_INDEX_FAILED or VRK_CANCELLED. */
VRK_API int32_t VrkSearchTextBd_WComb(const MASKA* words, const Schala* databases,
                                      const SchalaE* restriction, SchalaE* out);

/* Opens the text indexes ahead of the first search. A VrkOpenBd without errors has done so. */
VRK_API int32_t OpenTxtSearch(int32_t reserved);

#define VRK_WRONG_INDEX_TYPE 9    /* the installation has no full-text indexes */
#define VRK_NO_WORD_DICTIONARY 17 /* no VrkOpenWd for this field, or no such word number */
#define VRK_WORD_SIZE 21          /* a word of the dictionary is cut to fit, with its terminator */

/* Opens the word dictionary of "Text", "Code_akt" or "Num_pr" over the databases. The answer is
 * that of the last one: VRK_TEXT_INDEX_MISSING, VRK_INDEX_MISSING, or VRK_TEXT_SEARCH_FAILED for an
 * unknown field. A query may close the field's indexes, so open the dictionary again after one. */
VRK_API int32_t VrkOpenWd(const char* field, const Schala* databases);

/* Frees the found words. The dictionary can still be searched. */
VRK_API int32_t VrkCloseWd(const char* field);

/* Finds the words that match one word with its VrkWordFlag bits, which may be null; "*" finds all.
 * Each database adds its own, so a word may come twice. out receives their numbers, from 1, which
 * last until the dictionary's next search. Over no databases, out and count are left alone. */
VRK_API int32_t VrkSearchWd(const MASKA* word, const uint16_t* flags, Schala* out,
                            const char* field, uint32_t reserved);

/* Counts those words. Over several databases it also replaces the found words. */
VRK_API int32_t VrkGetCountWd(const MASKA* word, const uint16_t* flags, uint32_t* count,
                              const char* field);

/* Counts those words in the first database that has any. */
VRK_API int32_t Vrk_IsWordInWd(const MASKA* word, const uint16_t* flags, uint32_t* count,
                               const char* field);

/* Copies a found word into the host's buffer *word, of at least VRK_WORD_SIZE bytes. */
VRK_API int32_t VrkGetTermNumWd(int32_t number, char** word);

/* ---- Canonical word forms -------------------------------------------------------------------- */

#define VRK_NO_DICTIONARY 1 /* DictData.so or one of its entries is missing */

enum VrkLanguage { VRK_RUSSIAN = 0, VRK_BELARUSIAN = 1 };

/* Any other mode works as VRK_CANONICAL_FILE. */
enum VrkCanonicalMode {
  VRK_CANONICAL_FILE = 0,
  VRK_CANONICAL_FILE_WITH_LOG = 1,
  VRK_CANONICAL_IN_MEMORY = 2
};

/* Loads the library of word forms, and the abbreviations when smal_abr_sps.txt and big_abr_sps.txt
 * lie in the current folder. VRK_NO_DICTIONARY. */
VRK_API int32_t LoadDictDataDll(void);

/* Unloads it, and writes the words that had several forms to canon_2.txt, canon_3.txt, canon_4.txt
 * and canon_many.txt in the current folder. VrkEnd does the same once a search has used it.
 * VRK_WRITE_FAILED when one of them cannot be written, write-protected say; the others are. */
VRK_API int32_t FreeDictDataDll(void);

/* Puts every Russian or Belarusian word of a text into its dictionary form, ends every line with
 * CR LF and leaves all else as it is. It does nothing unless LoadDictDataDll has succeeded.
 *
 * In memory, the result goes to the buffer *out. At most 2 * strlen(text) + 1024 bytes are written,
 * the terminator included; a longer result is cut. Otherwise text and *out name the input and the
 * output file, and the log, which is the input's name with the extension ".log", gathers the
 * unknown words of every run, also of runs at once. A log too long to read keeps its lines, and the
 * new words follow them; one that cannot be read or written is left as it is. Nothing is written
 * when other processes keep the log for 5 s, nor over a write-protected output.
 *
 * With expand 1, abbreviations are expanded and a word of several forms gets them all, joined by
 * "|". A null linguistic_folder, and a language that is no VrkLanguage, keep the last one. */
VRK_API void GetCanonicalForm(const char* linguistic_folder, int32_t mode, int32_t expand,
                              int32_t language, const char* text, char** out);

/* ---- Back references ------------------------------------------------------------------------- */

/* The ways in which a card links to other documents. The first thirteen, in this order, are the
 * slots 0 to 12. */
enum VrkLinkType {
  VRK_LINK_BASED_ON = 10,
  VRK_LINK_AMENDS = 30,
  VRK_LINK_PROLONGS = 40,
  VRK_LINK_REPEALS = 50,
  VRK_LINK_REFERS_TO = 60,
  VRK_LINK_SUSPENDS = 70,
  VRK_LINK_RESTORES = 80,
  VRK_LINK_EXTENDS = 90,
  VRK_LINK_RATIFIED_BY = 100,
  VRK_LINK_APPROVED_BY = 110,
  VRK_LINK_ACCEDED_BY = 120,
  VRK_LINK_SUCCEEDED_BY = 130,
  VRK_LINK_MORE_INFORMATION = 65,
  VRK_LINK_REFERS_TO_APART = 650, /* VRK_DB_REFERRING answers this in place of 60 */
  VRK_LINK_AMENDS_IN_BASE = 99    /* VRK_DB_ON_BASE answers this in place of 30 */
};

/* The functions of this family cut the caller's registration number at its first blank and put it
 * into lower case, in place, when they look it up in a file. */

/* The documents that link to the one with this registration number in any of the given ways. Those
 * that VRK_DB_ON_BASE finds through a back-reference index are listed as documents of VRK_DB_BASE,
 * and one that both VRK_DB_ACTS and VRK_DB_COURT hold is listed once. The code is that of the last
 * database searched; one that fails, with VRK_INDEX_MISSING, adds nothing.
 *
 * The answers about the last number are cached. When each of several ways has been asked for alone
 * before, their lists are joined, so a document that links in two of them comes twice. */
VRK_API int32_t VrkGetBackSv(const Schala* link_types, char* reg_num, const Schala* databases,
                             SchalaE* out);

/* The same, sorted, with the documents of the base database last. */
VRK_API int32_t VrkGetBackSv_AndSort(const Schala* link_types, char* reg_num,
                                     const Schala* databases, SchalaE* out, const MASKA* keys,
                                     uint16_t order);

/* The same as their registration numbers, separated by ";". The documents of the base database,
 * which keeps no cards, are left out. The text lasts until the next such call or VrkEnd. The code
 * is that of the search or of the last card read. */
VRK_API int32_t VrkGetBackSvRN(const Schala* link_types, char* reg_num, const Schala* databases,
                               char** out);

/* The same in the current database. When that has a back-reference index, the first items of
 * link_types are overwritten with the slots that were searched. */
VRK_API int32_t VrkGetBackSv_One(Schala* link_types, char* reg_num, Schala* out);

/* Which kinds of link lead to a document. *flags has length characters, at least 13: a '1' at
 * position 0 to 12 asks about that slot, at 13 about VRK_LINK_REFERS_TO_APART and at 14 about
 * VRK_LINK_AMENDS_IN_BASE. Each becomes '1' for present or '0'. The first open database alone
 * answers for the slots. With no '1', position 0 says whether any database has any link. */
VRK_API int32_t VrkGetInfoBackSv(char* reg_num, char** flags, int32_t length,
                                 const Schala* databases);

/* The document with this registration number in the first listed database that holds it. When none
 * does, the list is empty and the code is that of the last database. */
VRK_API int32_t VrkGetNumberFromRegNum(char* reg_num, SchalaE* out, const Schala* databases);

/* An item, counted from 1, of the engine's Schala buffer; 0xFFFFFFFF and VRK_BAD_RECORD when there
 * is no such item. */
VRK_API int32_t VrkGetNumbListBd(uint32_t position, uint32_t* record);

/* Splits a list into the records of the base database and the other documents. */
VRK_API int32_t Vrk_DifferBDZP(const SchalaE* in, SchalaE* rest, Schala* base);

#define VRK_REG_NUM_UNKNOWN 1       /* the base database has no such document */
#define VRK_REG_NUM_INDEX_MISSING 2 /* its index of registration numbers cannot be read */

/* From a record of VRK_DB_ON_BASE to the record of the base database with the same registration
 * number. Also answers the codes of VrkGetRecBd. Without a base database *out stays as it is. */
VRK_API int32_t VrkGetNumZap_BDZP(uint32_t record, uint32_t* out);

/* The reverse; *out is 0 when there is no such document. VRK_FAILED without the two databases. */
VRK_API int32_t VrkGetNumZap_8To80(uint32_t record, uint32_t* out);

/* ---- Selections and favourites --------------------------------------------------------------- */

/* A selection is a list of documents that a user keeps in a file. The file names them by
 * registration number, so it survives updates of the databases; a read lists the documents that are
 * gone in Vib_err.err in the current folder. A put changes a file as a whole or not at all.
 *
 * VRK_FILE_MISSING: the file does not open, cannot be created, is no selection, holds another
 * kind of record, or is write-protected. VRK_NO_MEMORY: a read of a file that would give more than
 * 16,777,216 records (its header's count, or as many as the file holds where that is fewer), or a
 * new title for a file larger than any that a read takes; a put answers VRK_FILE_MISSING for such a
 * file. Such a file is left as it is. VRK_INDEX_MISSING: a database cannot look registration
 * numbers up. VRK_WRITE_FAILED: a write failed, or the list names a database numbered 20000 or
 * more, which a record cannot hold (but for VRK_PUT_CREATE_SHORT, whose records name none); then
 * nothing is written. A put over several databases answers the first failure, and a read the code
 * of the last database.
 *
 * Workstations may share the files. A put, a merge, a new title and a deletion wait for the other
 * processes' changes to the same file to end, and answer VRK_FILE_BUSY, writing nothing, after
 * 5 s; reads never wait and see a file whole. */

#pragma pack(push, 1)
typedef struct vib_name {
  char path[256];
  char title[256]; /* a file keeps 250 characters */
  uint32_t count;  /* of the file's records */
} vib_name;

/* One of the engine's two tables of selections, valid until that table is next filled. */
typedef struct vib_sps {
  uint16_t count;
  vib_name** items;
} vib_sps;
#pragma pack(pop)

enum VrkPutMode {
  VRK_PUT_CREATE = 0,     /* an empty path receives the name of a new file in the current folder */
  VRK_PUT_APPEND_NEW = 1, /* add the documents that the file does not hold yet */
  VRK_PUT_REPLACE = 2,    /* the file must exist, and keeps its title */
  VRK_PUT_CREATE_SHORT =
      3, /* a new file of bare numbers in the current folder, for other programs */
  VRK_PUT_APPEND = 4,
  VRK_PUT_REMOVE = 5
};

/* Writes the documents, database by database; an empty list writes nothing. VRK_PUT_CREATE also
 * takes a folder for the path, and adds the new file to the favourites. */
VRK_API int32_t Vrk_VibPut(vib_name* name, const SchalaE* list, uint16_t mode);

/* Reads the documents that are not deleted: of all databases, of the current one, or sorted, with
 * those of the base database last. */
VRK_API int32_t Vrk_VibGet(const vib_name* name, SchalaE* out);
VRK_API int32_t Vrk_VibGet_One(const vib_name* name, Schala* out);
VRK_API int32_t Vrk_VibGet_AndSort(const vib_name* name, SchalaE* out, const MASKA* keys,
                                   uint16_t order);

/* Sets name->count from the file. */
VRK_API int32_t Vrk_VibGetCount_One(vib_name* name);

/* The number of selections in a folder: the files with the signature whose names begin with "vib".
 */
VRK_API int32_t Vrk_VibGetCount(const char* folder, uint32_t* count);

/* Lists them. A folder with "\favorites" in its path fills the favourites, ordered by title, and
 * any other the second table. VRK_NO_MEMORY for more than 2048 favourites or 1024 others. */
VRK_API int32_t Vrk_VibGetSps(const char* folder, vib_sps* out);

/* The same for a database's update folder. Answers that database's last error. */
VRK_API int32_t VrkGetSpsUpdInfo(uint16_t database, vib_sps* out);

/* The favourites as they stand after the calls that changed them. */
VRK_API int32_t Vrk_RefreshVibFavor(vib_sps* out);

/* Creates a selection without documents in the folder name->path, which receives the file's path,
 * and adds it to the favourites. VRK_FAILED when there is no such folder. */
VRK_API int32_t Vrk_VibPutEmpty(vib_name* name, vib_sps* out);

/* Writes name->title into the file and the favourites. */
VRK_API int32_t Vrk_VibRename(vib_name* name);

/* Deletes the file and its entry in the favourites. Always answers VRK_OK. */
VRK_API int32_t Vrk_VibDel(const vib_name* name);

/* What Vrk_DKGet tells of each document's last text update. */
enum VrkSideTable {
  VRK_SIDE_NONE = 0,   /* read the file as a selection, deleted documents included */
  VRK_SIDE_DATES = 1,  /* 10 characters a document */
  VRK_SIDE_NUMBERS = 2 /* 5 characters a document */
};

/* DK lists are selections that also keep each document's last text update, by which a host sees
 * what has changed since. *side, unless side is null, receives a text with one cell for each item
 * of out, or null; it lasts until the next call on a DK list or Vrk_VibGetSps. */
VRK_API int32_t Vrk_DKPut(vib_name* name, const SchalaE* list, uint16_t mode);
VRK_API int32_t Vrk_DKGet(const vib_name* name, SchalaE* out, char** side, uint16_t mode);

/* Adds to the first DK list the documents of the second that it lacks. Does nothing when either
 * file is missing. */
VRK_API int32_t Vrk_DKMerge(const char* into, const char* from);

/* Working lists take the first three put modes. One written with VRK_PUT_REPLACE is read back in
 * the order of the list. A read gives back the documents that were put, those of VRK_DB_ON_BASE
 * among them; a document that another put stored as one of the base database comes back as such. */
VRK_API int32_t Vrk_RabPut(vib_name* name, const SchalaE* list, uint16_t mode);
VRK_API int32_t Vrk_RabGet(const vib_name* name, SchalaE* out);

/* ---- Document texts -------------------------------------------------------------------------- */

#define VRK_OTHER_FORMAT 3     /* the stored format is not the one asked for */
#define VRK_TEXT_NOT_WRITTEN 3 /* the target cannot be written; the format word is unchanged */
#define VRK_NO_TEXT 4          /* nothing of that kind is stored, or it or the card is damaged */

/* A format word asks for one of these formats, and receives the stored one. */
enum VrkTextFormat {
  VRK_FORMAT_PLAIN = 4, /* may hold hidden text between bytes 0xBA */
  VRK_FORMAT_TEXT_1 = 8,
  VRK_FORMAT_TEXT_2 = 16,
  VRK_FORMAT_ANY = 32, /* asks for whichever format is stored */
  VRK_FORMAT_XML = 64,
  /* Binary and calculation forms, named by their codes in the card's field Slush. */
  VRK_FORMAT_FORM_13 = 128,
  VRK_FORMAT_FORM_12 = 256,
  VRK_FORMAT_FORM_14 = 512,
  VRK_FORMAT_FORM_15 = 1024,
  VRK_FORMAT_FORM_16 = 2048,
  VRK_FORMAT_FORM_17 = 4096,
  /* A bit to add to the ask: leave hidden text out and, with VRK_FORMAT_ANY or VRK_FORMAT_XML,
   * prefer the dated version that is valid today. */
  VRK_FORMAT_FOR_READING = 1
};

/* Values of the flag word, which is 0 otherwise. */
enum VrkTextFlag {
  VRK_FLAG_ALTERED = 1,    /* out: a dated version, or a text that is stored with hidden text */
  VRK_FLAG_CALCULATION = 2 /* in: the calculation form, not the binary one */
};

/* Writes a document's text to the file `target`: as VrkGetText_BIN when the format word is 128 or
 * more, else as VrkGetText_DD. The work runs on a thread of its own, which the call waits for.
 *
 * All functions of this section read the document's card and make its database the current one.
 * The target is replaced only by a complete text, which is also written with VRK_OTHER_FORMAT.
 * Texts in ZIP archives need [KEYS] ArchivePassword in the main ini file. A text that a library
 * keeps in an arj archive may unpack to 256 MiB; StopP ends its unpacking with VRK_CANCELLED. */
VRK_API int32_t VrkGetText(ENRec document, const char* target, uint16_t* format, uint16_t* flag);

/* Writes the text. With a dated version comes the list of all versions, as <Reg_num>_dat.txt beside
 * the target. A format word that asks for no text format accepts any and stays as it is. */
VRK_API int32_t VrkGetText_DD(ENRec document, const char* target, uint16_t* format, uint16_t* flag);

/* The same without regard to dated versions. */
VRK_API int32_t VrkGetText_DD_old(ENRec document, const char* target, uint16_t* format,
                                  uint16_t* flag);

/* Writes the binary form, or the calculation form. */
VRK_API int32_t VrkGetText_BIN(ENRec document, const char* target, uint16_t* format,
                               uint16_t* flag);

/* Answer the format word for the text, the binary form and the calculation form, from the card
 * alone and without writing anything. */
VRK_API int32_t VrkGetFormatText(ENRec document, uint16_t* format);
VRK_API int32_t VrkGetFormatText_Bin(ENRec document, uint16_t* format);
VRK_API int32_t VrkGetFormatText_Calc(ENRec document, uint16_t* format);

/* ---- Archives -------------------------------------------------------------------------------- */

#define VRK_EXTRACTION_FAILED 1 /* the extracted file cannot be written */
#define VRK_NOT_UNPACKED 12     /* the archive, or one of its entries, cannot be unpacked */
#define VRK_BAD_ARCHIVE 13      /* missing, no ZIP archive, or with directories that disagree */

/* Adds a file, under its name without folders, to a new or existing ZIP archive, in place of any
 * entry of that name. The password and the entry's comment may be null. VRK_FILE_MISSING,
 * VRK_BAD_ARCHIVE and VRK_WRITE_FAILED come with a message and leave the archive as it was. */
VRK_API int32_t AddZipOne(const char* file, const char* archive, const char* password,
                          const char* comment);

/* Extracts the entry `name` into an existing folder, without the entry's own folders. The password
 * may be null. A missing or damaged entry and a wrong password give VRK_OK and no file, so look
 * whether it arrived. With VRK_BAD_ARCHIVE the update volumes basa001.upd and onward are deleted
 * from the current folder. */
VRK_API int32_t ExtrFileFromZip(const char* archive, const char* folder, const char* name,
                                const char* password);

/* Unpacks a whole archive, with its folders, into `folder`, and nothing outside it. With
 * VRK_NOT_UNPACKED the sound entries are unpacked all the same. */
VRK_API int32_t UnpackLocalSprav(const char* archive, const char* folder);

#define VRK_CHECK_BAD_LIST 2      /* CountBD is outside 1 to 512 */
#define VRK_CHECK_TEXT_COUNT 3    /* the archives hold another number of texts than stated */
#define VRK_CHECK_ARCHIVE_COUNT 4 /* there is another number of archives than stated */
#define VRK_CHECK_BAD_STORE 5     /* a record store does not open */
#define VRK_CHECK_RECORD_COUNT 6  /* a store holds another number of records than stated */

/* Compares each listed database with what its header states, and answers the last fault found.
 * The text archives are counted in DB\dann under the folder of the database's ini file. So are
 * component libraries, unless the header states no archives. The databases need not be open. */
VRK_API int32_t VrkCheckBd(const char* main_ini_path);

/* ---- Encrypted stylesheets ------------------------------------------------------------------- */

/* A .crx file keeps a stylesheet from casual reading; it is no protection for a secret. Its cipher
 * takes its settings from section [KEYS] of the main ini file last named, or their defaults. */

#define VRK_CIPHER_FAILED 1

/* What GetDecryptXslt does with its name. The cache of stylesheets outlasts VrkEnd. */
enum VrkXsltMode {
  /* Caches up to 256 .crx files of a folder and answers how many; 0 when it is loaded already. */
  VRK_XSLT_LOAD = 1,
  /* Hands out the text cached from "a.crx" for "a.xslt" and answers its length; 0 when there is no
   * such entry, VRK_FAILED for an empty one. */
  VRK_XSLT_GET = 2,
  /* Empties the cache. It needs no name. */
  VRK_XSLT_UNLOAD = 3,
  /* Writes and verifies "ab.crx" for a text file such as "ab.xslt", whose name has at least two
   * characters before an extension other than .crx. VRK_CIPHER_FAILED when it cannot. */
  VRK_XSLT_ENCRYPT = 4,
  /* Writes "ab.xslt" for "ab.crx". VRK_CIPHER_FAILED when it cannot. */
  VRK_XSLT_DECRYPT = 999
};

/* Runs a VrkXsltMode; any other mode shows a message and answers 0. *text receives the text of
 * VRK_XSLT_GET, which lasts until the next call, and null in every other case. */
VRK_API int32_t GetDecryptXslt(int32_t mode, const char* name, char** text);

/* ---- Rendering and translation --------------------------------------------------------------- */

#define VRK_TRANSLATION_FAILED 1

enum VrkDirection { VRK_DETECT_DIRECTION = -1, VRK_TO_BELARUSIAN = 0, VRK_TO_RUSSIAN = 1 };

/* Any kind but VRK_PAGE_XML is HTML. */
enum VrkPageKind { VRK_PAGE_HTML = 0, VRK_PAGE_XML = 2 };

/* Translates the text of a page in code page 1251 and leaves its markup alone: "a.htm" gives
 * "a_trans.htm" beside it. An XML file is rendered first, so that "a.xml" gives "a_xsl_trans.htm".
 * The stylesheet is database\common\xslt\xhtmlalltext.xslt under the root that VrkOpenBd read or,
 * without that file, xhtmlalltext.crx, whose folder must have been loaded with VRK_XSLT_LOAD.
 * Fails with a message and VRK_TRANSLATION_FAILED, or VRK_FAILED when no XSLT library loads. */
VRK_API int32_t VrkTranslateHTML(const char* path, int32_t direction, uint16_t kind);

/* Translates a text file into the other language. Zero bytes follow the translation. Fails with a
 * message and VRK_TRANSLATION_FAILED, also over a write-protected output, or VRK_FAILED when there
 * is no translator. */
VRK_API int32_t VrkTranslateTxt(const char* in_path, const char* out_path);

/* Replaces the text in the buffer *text, of `size` bytes, by as much of its translation as fits.
 * Any direction but the two real ones is replaced by the one detected. Fails as VrkTranslateTxt. */
VRK_API int32_t VrkTranslateBuf(char** text, int32_t size, int32_t* direction);

/* The XSLT library, for a host that renders without translating. VrkTranslateHTML chooses it by
 * the version of the .NET Framework that registry.ini beside the engine states. */
enum VrkDotNetVersion { VRK_DOTNET_NONE = 0, VRK_DOTNET_BEFORE_2 = 1, VRK_DOTNET_2_OR_LATER = 2 };
enum VrkTransformKind { VRK_TRANSFORM_2 = 2, VRK_TRANSFORM_4 = 4 };

/* The highest version, such as "2.0.50727", or "". The text lasts until the next call. */
VRK_API const char* GetDotNetVersion(void);

/* Answers a VrkDotNetVersion. */
VRK_API int32_t CheckDotNetVersion(const char* unused);

/* Loads the library of a VrkTransformKind unless one is loaded; VRK_FAILED when it cannot. It
 * stays loaded after VrkEnd, until it is freed. */
VRK_API int32_t LoadDynamicDll_forTransform(uint8_t kind);
VRK_API int32_t FreeDynamicDll_forTransform(void);

/* Writes an XML file through the text of an XSLT 1.0 stylesheet in a code page such as "1251" or
 * "65001". Neither can reach another file or the network. 1 when it fails, VRK_FAILED without a
 * loaded library. The calling thread's floating-point traps are switched off and stay so. */
VRK_API int32_t CallXSLTTransform(const char* xml_path, const char* stylesheet,
                                  const char* output_path, const char* code_page);

/* VRK_OK for a well-formed XML text, 1 for another, VRK_FAILED without a loaded library. */
VRK_API int32_t CheckValid(const char* xml);

/* ---- Reference books ------------------------------------------------------------------------- */

/* A reference book is a file of tables that name the codes of the cards. A book is addressed by its
 * path, a table by its name in any letter case; where open books share a table's name, the one
 * opened last answers. A record has a code and fields, counted from 0; field 0 is its name.
 *
 * These functions need no open database. They answer VRK_BOOKS_NOT_STARTED before VrkInitQEVN,
 * VRK_NOT_OPEN for an unknown book or table, VRK_BAD_RECORD for an unknown record, field or index,
 * and VRK_BAD_STORE for a damaged book. A text goes into a buffer of `size` bytes with its
 * terminator, cut short with VRK_BUFFER_TOO_SMALL. A list holds codes in rising order; it lies
 * outside the result buffers and lasts until the next list of a reference book, or VrkEnd. */

#define VRK_BOOKS_NOT_STARTED 26
#define VRK_NO_CODE (-1) /* no record: the parent of a top rubric */

/* [View] TypeSprav of the main ini file: whether a book is read as needed, or whole on opening. */
enum VrkReferenceBookType { VRK_BOOKS_ON_DISK = 1, VRK_BOOKS_IN_MEMORY = 2 };

enum VrkReferenceFieldType { VRK_FIELD_TEXT = 0, VRK_FIELD_RUBRIC_NUMBER = 1 };

typedef struct VrkReferenceField {
  uint32_t type;        /* a VrkReferenceFieldType */
  uint32_t most_values; /* that one record has in the field */
  uint32_t buffer_size; /* that holds the field of any record */
} VrkReferenceField;

/* Starts the reference books after VrkInit; VRK_BOOKS_NOT_STARTED unless TypeSprav is 1 or 2. */
VRK_API int32_t VrkInitQEVN(void);

/* Opens a book, or reads an open one anew; VRK_FILE_MISSING without the file. VrkEnd closes all. */
VRK_API int32_t VrkOpenQEVN(const char* book);
VRK_API int32_t VrkCloseQEVN(const char* book);

/* A book's number of tables, its version and its description. */
VRK_API int32_t VrkGetKolTblInQEVN(const char* book, uint32_t* count);
VRK_API int32_t VrkGetVersiQEVN(const char* book, uint32_t* version);
VRK_API int32_t VrkGetInfoQEVN(const char* book, char* text, uint32_t size);

/* The name of a book's table, counted from 0, and its title for the user. */
VRK_API int32_t VrkGetTblNameQEVN(const char* book, uint32_t index, char* text, uint32_t size);
VRK_API int32_t VrkGetTblAliasQEVN(const char* book, uint32_t index, char* text, uint32_t size);

/* A table's number of records, and the records. */
VRK_API int32_t VrkGetTblCountQEVN(const char* table, uint32_t* count);
VRK_API int32_t VrkGetAllRecQEVN(const char* table, Schala* codes);

/* A table's number of fields, and what one of them is. */
VRK_API int32_t VrkGetFieldCountQEVN(const char* table, uint32_t* count);
VRK_API int32_t VrkGetFieldNameQEVN(const char* table, uint32_t field, char* text, uint32_t size);
VRK_API int32_t VrkGetFieldInfoQEVN(const char* table, uint32_t field, VrkReferenceField* info);

/* The records whose field holds `part` anywhere and in any letter case, or their number. */
VRK_API int32_t VrkSearchQEVN(const char* table, const char* part, uint16_t field, Schala* codes);
VRK_API int32_t VrkSearchQEVNCount(const char* table, const char* part, uint16_t field,
                                   uint32_t* count);

/* The name of a record. VRK_FAILED for VRK_NO_CODE. */
VRK_API int32_t VrkGetValueQEVN(const char* table, int32_t code, char* text, uint32_t size);

/* The values of a record's field with line feeds between them, and their number. */
VRK_API int32_t VrkGetValNQEVN(const char* table, int32_t code, uint32_t field, char* text,
                               uint32_t size);
VRK_API int32_t VrkGetCountArrayQEVN(const char* table, int32_t code, uint32_t field,
                                     uint32_t* count);

/* The top rubrics of a table, and the rubrics directly under one. */
VRK_API int32_t VrkGetRubFirstQEVN(const char* table, Schala* codes);
VRK_API int32_t VrkGetChildRubQEVN(const char* table, int32_t code, Schala* codes);

/* The code of the rubric above one that is given by its code, or by its number such as "12.3". */
VRK_API int32_t VrkGetParentRubKQEVN(const char* table, int32_t code, int32_t* parent);
VRK_API int32_t VrkGetParentRubNQEVN(const char* table, const char* number, int32_t* parent);

/* Goes from one field to another, as from a rubric's number to its name: finds the first record
 * whose `key_field` is exactly `key`, and gives its `field` and, unless `code` is null, its code.
 */
VRK_API int32_t VrkGetSynhQEVN(const char* table, uint32_t key_field, const char* key,
                               uint32_t field, char* text, uint32_t size, int32_t* code);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* VRK_BD_H */
