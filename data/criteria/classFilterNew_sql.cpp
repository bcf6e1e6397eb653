// classFilterNew: the WHERE body, as the user sees it and as the back end runs it.
//
// The display text is built as the user has always seen it. The statement that
// runs is built apart from it: only the fixed parentheses, operators and
// logicals, only the description's tables and columns (quoted by the back
// end), every value bound by its column's type. A condition left out at print
// time drops out of its group, so the parentheses around it stay balanced.
#include "data/criteria/classFilterNew.h"

#include "core/COMDB.h"
#include "core/CmdLineValues.h"
#include "core/classTrace.h"
#include "data/classEDS.h"
#include "data/DataWindowService.h"
#include "data/criteria/FilterPrompt.h"
#include "platform/VbError.h"
#include "text/PtText.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Turns the conditions of one filter into either a display string or a statement body with bound
// values. A first pass settles the value of each used expression and whether it is left out,
// asking at print time, and writes the display text when names.params is null. Otherwise a second
// pass checks the expressions and makes tokens of them, Parser builds a tree, Prune removes what
// is left out, and render writes the rest and appends its values. Both passes share leftOut and
// values, indexed like m_exprs. The depth check has to precede the parser, whose recursion it
// bounds.
constexpr int32_t kErrSyntax = 3075;      // syntax error in query expression
constexpr int32_t kErrMismatch = 3464;    // data type mismatch in criteria expression
constexpr int32_t kErrNoItem = 3265;      // item not found in this collection
constexpr int32_t kErrTooComplex = 3360;  // query is too complex
// The deepest grouping a filter may hold: the parser and renderer recurse once a level, and the
// back end's own parser has a fixed stack (SQLite's overflows at 19 levels of "(a OR b AND (").
constexpr int kMaxNesting = 16;

// An apostrophe inside is doubled, so O'Brien becomes 'O''Brien'. The result goes into the display
// text and the trace; a bound value stays without quotes.
QString AddQuotes(const QString& s)
{
    return classFilterNew::GetQuote() + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + classFilterNew::GetQuote();
}

// Throws, so the code after a call may rely on the condition just tested, as render does when it
// dereferences bound.
[[noreturn]] void Refuse(int32_t number, const QString& sCriterion, const QString& why)
{
    QString text = QStringLiteral("The filter criteria \"") + sCriterion + QStringLiteral("\" cannot be used: ") + why;
    throw VbError(number, text, QStringLiteral("classFilterNew::GetWhereClauseNew"));
}

// A value of a column of DAO type nType as it is bound; nothing when it is not one.
std::optional<QVariant> BindValue(int32_t nType, const QString& text)
{
    const QString t = text.trimmed();
    switch (nType) {
    // A text in neither list, such as 2 or maybe, gives nothing and render refuses it. An empty
    // text counts as false, because the QString() in the second list equals it.
    case 1: {
        static const QStringList yes{QStringLiteral("true"), QStringLiteral("yes"), QStringLiteral("-1"), QStringLiteral("1")};
        static const QStringList no{QStringLiteral("false"), QStringLiteral("no"), QStringLiteral("0"), QString()};
        if (yes.contains(t.toLower()))
            return QVariant(true);
        if (no.contains(t.toLower()))
            return QVariant(false);
        return std::nullopt;
    }
    case 2: case 3: case 4: case 5: case 6: case 7: {
        // Binds the same 0 that the display text shows for an empty number.
        if (t.isEmpty())
            return QVariant(qint64(0));
        bool ok = false;
        // The C locale goes first, so a stored 1.5 reads the same where the user's decimal sign is
        // a comma; the user's own notation is the second try.
        double d = QLocale::c().toDouble(t, &ok);
        if (!ok)
            d = QLocale().toDouble(t, &ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        // Types 2 to 4 are bound as integers where the value is whole: 42 goes as the integer 42,
        // 42.5 as a double. The bound lies below 2^53, so the double is still exact and the cast
        // cannot overflow.
        if (nType <= 4 && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QVariant(static_cast<qint64>(d));
        return QVariant(d);
    }
    case 8: {
        QString s = t;
        // #2024-03-05# loses its delimiters before it is parsed. The length test keeps a lone #
        // from counting as both start and end.
        if (s.size() >= 2 && ((s.startsWith(QLatin1Char('#')) && s.endsWith(QLatin1Char('#')))
                              || (s.startsWith(QLatin1Char('\'')) && s.endsWith(QLatin1Char('\'')))))
            s = s.mid(1, s.size() - 2).trimmed();
        QDate d = QDate::fromString(s, Qt::ISODate);
        if (d.isValid())
            return QVariant(d);
        QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
        if (!dt.isValid())
            dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (dt.isValid())
            return dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
        // Jet reads "#m/d/yyyy#" month first.
        for (const char* f : {"M/d/yyyy", "M-d-yyyy"}) {
            // So 3/4/2024 is 4 March, even where the user's locale writes the day first.
            d = QDate::fromString(s, QString::fromLatin1(f));
            if (d.isValid())
                return QVariant(d);
        }
        // Reached by a text such as 25/12/2024, whose first number is no month. An empty text
        // fails here as well: unlike a number, a date has no default value.
        d = QLocale().toDate(s, QLocale::ShortFormat);
        if (d.isValid())
            return QVariant(d);
        return std::nullopt;
    }
    case 11:
        return std::nullopt;   // a binary column cannot be compared
    default:
        return QVariant(text);   // Text, Memo and anything else: the text as typed
    }
}

bool InList(const QString& s, const QStringList& list) { return list.contains(s); }

// An empty string passes, since both counts are 0, so a condition needs no parenthesis. More than
// five in one field, or any other character among them, fails.
bool IsParens(const QString& s, QChar c) { return s.size() <= 5 && s.count(c) == s.size(); }

// One condition of the statement that runs, and how the conditions group.
struct Node {
    enum Kind { Term, And, Or, Paren } kind = Term;
    // Index into m_exprs for a Term; the group kinds leave it at -1.
    int expr = -1;
    // Owned operands in written order: none for Term, one for Paren, two or more for And and Or as
    // the parser builds them.
    std::vector<std::unique_ptr<Node>> kids;
};
using NodePtr = std::unique_ptr<Node>;

struct Tok {
    enum Kind { LP, RP, Term, And, Or } kind;
    int expr = -1;
};

// Recursive descent in which AND binds tighter than OR: orExpr joins andExprs, andExpr joins
// primaries, and a primary is a condition or a parenthesised orExpr. Thus a OR b AND c becomes
// Or(a, And(b, c)). Null means a syntax error and is passed up through each level.
class Parser {
public:
    explicit Parser(const std::vector<Tok>& toks) : m_toks(toks) {}
    NodePtr Parse()
    {
        NodePtr n = orExpr();
        // Tokens left over are an error too: for "a )" orExpr stops after a, at position 1 of 2,
        // and the surplus parenthesis gives null.
        return m_pos == m_toks.size() ? std::move(n) : nullptr;
    }

private:
    bool peek(Tok::Kind k) const { return m_pos < m_toks.size() && m_toks[m_pos].kind == k; }
    NodePtr orExpr()
    {
        NodePtr first = andExpr();
        // A single operand goes up unchanged, so no Or node with one child arises; andExpr does
        // the same.
        if (!first || !peek(Tok::Or))
            return first;
        auto n = std::make_unique<Node>();
        n->kind = Node::Or;
        n->kids.push_back(std::move(first));
        while (peek(Tok::Or)) {
            ++m_pos;
            NodePtr k = andExpr();
            if (!k)
                return nullptr;
            n->kids.push_back(std::move(k));
        }
        return n;
    }
    NodePtr andExpr()
    {
        NodePtr first = primary();
        if (!first || !peek(Tok::And))
            return first;
        auto n = std::make_unique<Node>();
        n->kind = Node::And;
        n->kids.push_back(std::move(first));
        while (peek(Tok::And)) {
            ++m_pos;
            NodePtr k = primary();
            if (!k)
                return nullptr;
            n->kids.push_back(std::move(k));
        }
        return n;
    }
    NodePtr primary()
    {
        if (peek(Tok::LP)) {
            ++m_pos;
            NodePtr inner = orExpr();
            // Catches both an empty pair, which has no inner condition, and a parenthesis that is
            // never closed.
            if (!inner || !peek(Tok::RP))
                return nullptr;
            ++m_pos;
            auto n = std::make_unique<Node>();
            n->kind = Node::Paren;
            n->kids.push_back(std::move(inner));
            return n;
        }
        if (peek(Tok::Term)) {
            auto n = std::make_unique<Node>();
            n->expr = m_toks[m_pos++].expr;
            return n;
        }
        return nullptr;
    }
    // A reference only: the token vector has to outlive the parser.
    const std::vector<Tok>& m_toks;
    size_t m_pos = 0;
};

// Drops the conditions left out; a group that loses all of them goes too.
NodePtr Prune(NodePtr n, const std::vector<bool>& leftOut)
{
    if (n->kind == Node::Term)
        return leftOut[static_cast<size_t>(n->expr)] ? nullptr : std::move(n);
    std::vector<NodePtr> kept;
    // Works from the leaves up. With b left out, (a OR b) AND c becomes (a) AND c; with a and b
    // left out the parentheses vanish as well and c alone remains.
    for (NodePtr& k : n->kids)
        if (NodePtr p = Prune(std::move(k), leftOut))
            kept.push_back(std::move(p));
    if (kept.empty())
        return nullptr;
    // An And or Or with one operand left is replaced by that operand. Paren has one child by
    // nature and is exempt; otherwise (a OR b) AND c would render as a OR b AND c, which groups
    // differently.
    if (n->kind != Node::Paren && kept.size() == 1)
        return std::move(kept.front());
    n->kids = std::move(kept);
    return n;
}

}

QString classFilterNew::GetWhereClauseNew(int32_t eShowPrompt, classEDS& eds, const SqlNames& names,
                                          const QString& sCriterion) const
{
    if (!m_bEnabled)
        return {};
    // Named so that it lives until the method returns or a refusal throws; an unnamed temporary
    // would end on this very line.
    const PromptedQueryEnd queryEnd(eShowPrompt == 0);
    const bool bRun = names.params != nullptr;
    const bool oneTable = eds.DBTables.Count() == 1;
    const int n = m_nCount;
    const QString isNull = IsNullOp(), isNotNull = IsNotNullOp();
    const QString sAnd = PtText("ID_CLS_FILTER_LOGICAL_AND"), sOr = PtText("ID_CLS_FILTER_LOGICAL_OR");
    const QString sEnd = GetDefaultLogical();

    // The value of every used expression: the stored one, or the print-time answer.
    std::vector<bool> leftOut(static_cast<size_t>(n), false);
    std::vector<QString> values(static_cast<size_t>(n));
    QString display;
    for (int i = 0; i < n; ++i) {
        if (IsDefaultExpr(i))
            continue;
        const FilterExpr& e = m_exprs[static_cast<size_t>(i)];
        const bool isText = eds.GetTableFieldType(e.TableName, e.LVal) == 10;
        QString value = e.RVal;
        // Two forms are kept: value, the raw text that is bound, and v, which is quoted for type
        // 10 or 0 for an empty entry of another type, and serves the display and the trace.
        // Binding v would make the quotes part of the data.
        QString v = isText ? AddQuotes(e.RVal) : (e.RVal.isEmpty() ? QStringLiteral("0") : e.RVal);
        bool out = false;
        // Mode 0 alone replaces the prompt marker by an answer. In a mode other than 0 and 1 the
        // marker stays the value and shows in the display text.
        if (eShowPrompt == 0 && e.RVal == PromptMarker()) {
            bool answered = false;
            // The first slot with this column name and a non-empty value wins. The table is not
            // compared, so equally named columns of two tables receive the same answer.
            for (int j = 0; j < 5 && !answered; ++j) {
                if (g_sCmdLineFilterField[static_cast<size_t>(j)] == e.LVal && !g_sCmdLineFilterValue[static_cast<size_t>(j)].isEmpty()) {
                    value = g_sCmdLineFilterValue[static_cast<size_t>(j)];
                    v = isText ? AddQuotes(value) : value;
                    answered = true;
                    if (g_bTraceOn)
                        classTrace::Current().Log(QStringLiteral("Commandline Filter: ") + g_sCmdLineFilterField[static_cast<size_t>(j)]
                                                  + QStringLiteral(" = ") + v);
                }
            }
            if (!answered) {
                IFilterPrompt* prompt = FilterPrompts().Installed();
                // Starts as "ignore", so each path below that obtains no answer leaves the
                // condition out.
                QString answer = IgnoreMarker();
                // A print nobody answers never asks: a value it does not give stops the job. A
                // Cancel leaves its condition out; the remaining prompts are still asked.
                if (g_bCmdLinePrinting && g_bCmdLineUnattended) {
                    // The method still returns a clause, one without this condition, which may
                    // select other rows than intended; this flag is what marks the job as not to
                    // be printed.
                    g_bStopAllPrinting = true;
                    trace(QStringLiteral("GetWhereClauseNew: the command line gives no value for ") + e.LVal);
                } else if (prompt) {
                    answer = prompt->PromptValue(e.TableName, e.LVal, GetSelectColumnSQL(i, eds.displayNames()));
                } else {
                    trace(QStringLiteral("GetWhereClauseNew: nobody to ask for ") + e.LVal + QStringLiteral(", left out"));
                }
                if (answer == IgnoreMarker()) {
                    out = true;
                } else {
                    value = answer;
                    v = isText ? AddQuotes(answer) : answer;
                }
            }
        } else if (eShowPrompt == 1) {
            out = true;
        }
        QString o = e.Op;
        if (e.Op == isNull || e.Op == isNotNull) {
            o = e.Op == isNull ? QStringLiteral("IS NULL") : QStringLiteral("IS NOT NULL");
            v.clear();
        }
        leftOut[static_cast<size_t>(i)] = out;
        values[static_cast<size_t>(i)] = value;
        // The running statement needs just leftOut and values from this pass; its text is built
        // further down.
        if (out || bRun)
            continue;
        const QString c = oneTable ? names.name(e.LVal) : names.name(e.TableName) + QLatin1Char('.') + names.name(e.LVal);
        display += QLatin1Char(' ') + e.LParen + c + QLatin1Char(' ') + o + QLatin1Char(' ') + v + e.RParen;
        if (e.Logical != sEnd)
            display += QLatin1Char(' ') + e.Logical + QLatin1Char(' ');
    }
    if (!bRun) {
        // Each condition writes its logical behind itself, so when the last one is left out the
        // text ends in a dangling AND or OR, which is cut here.
        display = display.trimmed();
        if (display.endsWith(QLatin1String("AND")))
            display.chop(3);
        if (display.endsWith(QLatin1String("OR")))
            display.chop(2);
        return display;
    }

    // The statement that runs: every token checked, the grouping kept.
    const QStringList ops = GetOperators();
    // Example: "(" a OR, b ")" AND, c "(End)" gives LP, Term 0, Or, Term 1, RP, And, Term 2.
    std::vector<Tok> toks;
    int lastUsed = -1;
    for (int i = 0; i < n; ++i)
        if (!IsDefaultExpr(i))
            lastUsed = i;
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        if (IsDefaultExpr(i))
            continue;
        const FilterExpr& e = m_exprs[static_cast<size_t>(i)];
        if (!IsParens(e.LParen, QLatin1Char('(')) || !IsParens(e.RParen, QLatin1Char(')')))
            Refuse(kErrSyntax, sCriterion, QStringLiteral("a parenthesis of condition ") + QString::number(i + 1) + QStringLiteral(" is not one of the listed ones."));
        if (!InList(e.Op, ops))
            Refuse(kErrSyntax, sCriterion, QStringLiteral("the operator of condition ") + QString::number(i + 1) + QStringLiteral(" is not one of the listed ones."));
        if (e.Logical != sAnd && e.Logical != sOr && e.Logical != sEnd)
            Refuse(kErrSyntax, sCriterion, QStringLiteral("the logical of condition ") + QString::number(i + 1) + QStringLiteral(" is not AND, OR or (End)."));
        // "(End)" is valid on the last used condition alone. Default expressions after it do not
        // count, since lastUsed passes over them.
        if (e.Logical == sEnd && i != lastUsed)
            Refuse(kErrSyntax, sCriterion, QStringLiteral("condition ") + QString::number(i + 1) + QStringLiteral(" ends the filter before the last condition."));
        // Names cannot be bound with "?", so each has to be one the description knows. These
        // checks cover conditions left out as well, whereas values are checked only for those
        // kept.
        const clsTable* t = eds.DBTables.Find(e.TableName);
        if (!t || !t->Fields.Contains(e.LVal))
            Refuse(kErrNoItem, sCriterion, QStringLiteral("the data source has no column ") + e.TableName + QLatin1Char('.') + e.LVal + QLatin1Char('.'));
        // The peak is tested before the closing parentheses are taken off. Three conditions that
        // open five each reach 15 and pass; a fourth that opens two more makes 17 and is refused.
        depth += int(e.LParen.size());
        if (depth > kMaxNesting)
            Refuse(kErrTooComplex, sCriterion, QStringLiteral("its parentheses nest deeper than ") + QString::number(kMaxNesting)
                       + QStringLiteral(" levels."));
        // Stops at 0 so that a surplus ")" cannot hide later nesting; the mismatch itself is found
        // by the parser.
        depth = std::max(0, depth - int(e.RParen.size()));
        for (int k = 0; k < e.LParen.size(); ++k)
            toks.push_back({Tok::LP});
        toks.push_back({Tok::Term, i});
        for (int k = 0; k < e.RParen.size(); ++k)
            toks.push_back({Tok::RP});
        // The last used condition's logical is not written, so a trailing AND there does no harm.
        if (i != lastUsed)
            toks.push_back({e.Logical == sOr ? Tok::Or : Tok::And});
    }
    if (toks.empty())
        return {};
    // Conditions and logicals alternate by construction, so unbalanced parentheses are the one
    // thing that can make this null.
    NodePtr tree = Parser(toks).Parse();
    if (!tree)
        Refuse(kErrSyntax, sCriterion, QStringLiteral("its parentheses do not match."));
    // Pruning the tree instead of the tokens takes a condition out without its parentheses, which
    // may belong to a group that stays.
    tree = Prune(std::move(tree), leftOut);
    if (!tree)
        return {};
    // Renders the kept conditions, binding their values in order.
    std::function<QString(const Node&)> render = [&](const Node& node) -> QString {
        switch (node.kind) {
        case Node::Paren: return QLatin1Char('(') + render(*node.kids.front()) + QLatin1Char(')');
        case Node::And:
        case Node::Or: {
            QStringList parts;
            // Operands are rendered left to right and each appends its value as it goes, so the
            // nth "?" meets the nth parameter: (a = ? OR b = ?) AND c = ? with 1, 2, 3.
            for (const NodePtr& k : node.kids)
                parts << render(*k);
            return parts.join(node.kind == Node::And ? QStringLiteral(" AND ") : QStringLiteral(" OR "));
        }
        case Node::Term: break;
        }
        const FilterExpr& e = m_exprs[static_cast<size_t>(node.expr)];
        const QString c = oneTable ? names.name(e.LVal) : names.name(e.TableName) + QLatin1Char('.') + names.name(e.LVal);
        // The null tests return before a value is bound, so they add no parameter and also work on
        // a binary column.
        if (e.Op == isNull)
            return c + QStringLiteral(" IS NULL");
        if (e.Op == isNotNull)
            return c + QStringLiteral(" IS NOT NULL");
        const int32_t type = eds.GetTableFieldType(e.TableName, e.LVal);
        const std::optional<QVariant> bound = BindValue(type, values[static_cast<size_t>(node.expr)]);
        // Values of earlier conditions are already in names.params when this throws, so the list
        // is incomplete after a refusal.
        if (!bound)
            Refuse(kErrMismatch, sCriterion, QStringLiteral("the value \"") + values[static_cast<size_t>(node.expr)]
                       + QStringLiteral("\" is not one of column ") + e.LVal + QStringLiteral(" (") + COMDB::DataTypeName(static_cast<int16_t>(type))
                       + QStringLiteral(")."));
        names.params->append(*bound);
        // Three operators come from the text catalogue and are written in their SQL form; the
        // others pass as stored, having been matched against GetOperators above.
        const QString op = e.Op == PtText("ID_CLS_FILTER_LOGICAL_GREATERTHAN_LESSTHAN") ? QStringLiteral("<>")
                         : e.Op == PtText("ID_CLS_FILTER_LOGICAL_LESSTHAN_EQUALTO") ? QStringLiteral("<=")
                         : e.Op == PtText("ID_CLS_FILTER_LOGICAL_GREATTHAN_EQUALTO") ? QStringLiteral(">=")
                         : e.Op;
        return c + QLatin1Char(' ') + op + QStringLiteral(" ?");
    };
    return render(*tree);
}
