/*
 * Swaps the texts of the uncovered labels and lists for crowded ones and puts the old ones back on
 * destruction. The constructor first gathers the names now in use, then rewrites numbers and names
 * in each text, keeping the originals in labels_ and lists_. Both ends call present() to bring the
 * change to the screen. The widgets must outlive the object, which holds plain pointers to them.
 */
#include "view/Crowding.h"

#include "Core/CityData.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Household/JiaZuManager.h"
#include "platform/Stage.h"

#include <QRegularExpression>

namespace {

const QString kGreatSum = "9999999999999999";
const QString kLongName = "夏侯长生不老万寿无疆";

/// What is counted in sums, as captions and column headings end.
const QString kStocks =
    "(?:钱|钱财|粮|粮食|粮草|铁|农田|人口|兵|兵力|水军|战刀|盔甲|战马|战弓|战船|攻城车|抛石机|总值|金额)";

/// A number is a sum if a stock is named before it or a unit follows it.
QString withGreatSums(QString text) {
    // \K drops what was matched so far, so only the digits are replaced: "钱财：120" keeps its
    // caption and colour tag. The separator makes the match go on from 钱 to 钱财.
    static const QRegularExpression afterStock(kStocks + R"([:：\r\n]+(?:<color=[^>]*>)?\K\d+)");
    static const QRegularExpression beforeUnit(R"(\d+(?=(?:</color>)?[铢斤亩人匹艘把副张辆架]))");
    return text.replace(afterStock, kGreatSum).replace(beforeUnit, kGreatSum);
}

// The stock must end the heading: one that ends in 钱财 counts, whereas 钱庄 does not.
bool headsSums(const std::string& heading) {
    static const QRegularExpression stock(kStocks + '$');
    return QString::fromStdString(heading).contains(stock);
}

QRegularExpression anyChosenName() {
    QStringList names{QRegularExpression::escape(kLongName)};
    const auto add = [&names](const std::string& name) {
        // An empty alternative would match between any two characters and put the long name
        // everywhere.
        if (!name.empty())
            names.append(QRegularExpression::escape(QString::fromStdString(name)));
    };
    add(player().姓名);
    if (const 势力属性* realm = playerFaction())
        add(realm->势力名称);
    for (const 家族属性& member : household().家族成员列表)
        add(member.姓名);
    for (const 城池属性& city : cities())
        add(city.城池名称);
    return QRegularExpression(names.join('|'));
}

void replaceRows(ui::List& list, const std::vector<ui::NodePtr>& rows) {
    list.destroyChildren();
    for (const ui::NodePtr& row : rows)
        list.add(row);
}

} // namespace

Crowding::Crowding() {
    const QRegularExpression names = anyChosenName();
    const auto crowded = [&names](const std::string& text) {
        return withGreatSums(QString::fromStdString(text)).replace(names, kLongName).toStdString();
    };

    for (ui::Node* node : ui::Stage::Instance->uncovered()) {
        if (auto* label = ui::as<ui::Label>(node)) {
            labels_.emplace_back(label, label->text());
            label->setText(crowded(label->text()));
        } else if (auto* list = ui::as<ui::List>(node)) {
            std::vector<ui::NodePtr> rows;
            for (const ui::NodePtr& row : list->children()) {
                // A copy, so the original row stays as it was for the destructor to put back.
                // Every child of a list has to be a Row with no more cells than the list has
                // columns.
                std::vector<std::string> cells = ui::as<ui::Row>(row.get())->cells;
                for (std::size_t column = 0; column < cells.size(); ++column)
                    cells[column] = headsSums(list->columns.at(column).heading) ? kGreatSum.toStdString()
                                                                                : crowded(cells[column]);
                rows.push_back(std::make_shared<ui::Row>(cells));
            }
            // Has to come before replaceRows(), which empties the list; the shared pointers kept
            // here hold the original rows alive meanwhile.
            lists_.emplace_back(list, list->children());
            replaceRows(*list, rows);
        }
    }
    // A frame would write the true values over these.
    ui::Stage::Instance->present();
}

Crowding::~Crowding() {
    for (const auto& [label, text] : labels_)
        label->setText(text);
    for (const auto& [list, rows] : lists_)
        replaceRows(*list, rows);
    ui::Stage::Instance->present();
}
