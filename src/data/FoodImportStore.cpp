#include "data/FoodImportStore.h"

#include "data/Database.h"
#include "data/Sql.h"

namespace {

QVariant textValue(const QString& value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QVariant numberValue(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

std::optional<double> optionalNumber(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = v.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

void bindEntry(QSqlQuery& q, const FoodEntry& f)
{
    const QVariant values[] = {
        textValue(f.name),           textValue(f.foodType),  numberValue(f.fat),
        numberValue(f.protein),      numberValue(f.fibre),   numberValue(f.carbohydrate),
        numberValue(f.calories),     numberValue(f.sodium),  numberValue(f.cholesterol),
        textValue(f.amntPerServing), textValue(f.scale),     textValue(f.amountFlag),
        textValue(f.description),    textValue(f.breakfast), textValue(f.lunch),
        textValue(f.dinner),         textValue(f.healthy)};
    int index = 0;
    for (const QVariant& value : values)
        q.bindValue(index++, value);
}

} // namespace

const QStringList& FoodImportStore::columns()
{
    static const QStringList names{QStringLiteral("name"),
                                   QStringLiteral("food_type"),
                                   QStringLiteral("fat"),
                                   QStringLiteral("protein"),
                                   QStringLiteral("Dietary_Fibre"),
                                   QStringLiteral("Carbohydrate"),
                                   QStringLiteral("calories"),
                                   QStringLiteral("sodium"),
                                   QStringLiteral("cholestorol"),
                                   QStringLiteral("amnt_per_serving"),
                                   QStringLiteral("Scale"),
                                   QStringLiteral("amount_flag"),
                                   QStringLiteral("Description"),
                                   QStringLiteral("breakfast_category"),
                                   QStringLiteral("lunch_category"),
                                   QStringLiteral("Dinner_category"),
                                   QStringLiteral("healthy")};
    return names;
}

FoodImportStore::FoodImportStore(Database& database)
    : m_database(database), m_add(database.connection()), m_replace(database.connection())
{}

Result<QList<DictionaryRow>> FoodImportStore::rows() const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(q, QStringLiteral("SELECT rowid, %1 FROM food_Dictionary "
                                                "ORDER BY rowid")
                                     .arg(columns().join(QStringLiteral(", "))));
        !s)
        return Error{s.error()};
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<DictionaryRow> rows;
    const auto text = [&q](int i) {
        const QVariant v = q.value(i);
        return v.isNull() ? QString() : v.toString();
    };
    while (q.next()) {
        DictionaryRow row;
        row.rowid = q.value(0).toLongLong();
        FoodEntry& f = row.food;
        f.name = text(1);
        f.foodType = text(2);
        f.fat = optionalNumber(q.value(3));
        f.protein = optionalNumber(q.value(4));
        f.fibre = optionalNumber(q.value(5));
        f.carbohydrate = optionalNumber(q.value(6));
        f.calories = optionalNumber(q.value(7));
        f.sodium = optionalNumber(q.value(8));
        f.cholesterol = optionalNumber(q.value(9));
        f.amntPerServing = text(10);
        f.scale = text(11);
        f.amountFlag = text(12);
        f.description = text(13);
        f.breakfast = text(14);
        f.lunch = text(15);
        f.dinner = text(16);
        f.healthy = text(17);
        rows.append(row);
    }
    return rows;
}

Status FoodImportStore::prepareWrites()
{
    if (m_prepared)
        return {};
    QStringList marks;
    QStringList sets;
    for (const QString& column : columns()) {
        marks << QStringLiteral("?");
        sets << column + QStringLiteral(" = ?");
    }
    if (auto s = sql::prepare(m_add, QStringLiteral("INSERT INTO food_Dictionary (%1) VALUES (%2)")
                                         .arg(columns().join(QStringLiteral(", ")),
                                              marks.join(QStringLiteral(", "))));
        !s)
        return s;
    if (auto s = sql::prepare(m_replace, QStringLiteral("UPDATE food_Dictionary SET %1 "
                                                        "WHERE rowid = ?")
                                             .arg(sets.join(QStringLiteral(", "))));
        !s)
        return s;
    m_prepared = true;
    return {};
}

Status FoodImportStore::add(const FoodEntry& food)
{
    if (auto s = prepareWrites(); !s)
        return s;
    bindEntry(m_add, food);
    return sql::run(m_add);
}

Status FoodImportStore::replace(qint64 rowid, const FoodEntry& food)
{
    if (auto s = prepareWrites(); !s)
        return s;
    bindEntry(m_replace, food);
    m_replace.bindValue(int(columns().size()), rowid);
    return sql::run(m_replace);
}
