/*
 * Checks how CsvData reads, changes and saves a table. Each test packages its own bytes under one
 * name and creates the table from them; a saved copy goes to the storage under that name and is
 * read in place of the packaged one.
 */
#include "Manager/Launched.h"

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

class Table : public Launched {
protected:
    static constexpr auto NAME = "Test.csv";

    CsvData* load(const std::string& bytes) {
        // A copy saved earlier would hide the new bytes, so it has to go first.
        storage.saves.erase(NAME);
        package(NAME, bytes);
        return CsvData::create(NAME);
    }
};

TEST_F(Table, RoundTripsByteForByte) {
    for (const std::string& bytes : std::vector<std::string>{
             "id,isGet,isUse\n1001,1,0", "id,a\n1,0\n", "id,a,b\n1,,b\n\n,\n2\n3,a,b,extra", "id,text\n1,くま\\n곰",
             packaged("Condition.csv"), packaged("Item.csv"), packaged("Hint.csv")}) {
        load(bytes)->save();
        EXPECT_EQ(storage.saves[NAME], bytes);
    }
}

TEST_F(Table, ReadsLineBreaksAndDropsCarriageReturns) {
    CsvData* table = load("id,text\r\n1,x\\ny\r\n2,z");
    EXPECT_THAT(table->getValues("text"), ElementsAre("x\ny", "z"));
    table->save();
    EXPECT_EQ(storage.saves[NAME], "id,text\n1,x\\ny\n2,z");
}

TEST_F(Table, AChangeReachesTheFirstRowOfItsIdAndLastsOnlyOnceSaved) {
    CsvData* table = load("id,a\n1,x\n1,y");
    table->setValue("1", "a", "new");
    // A newly created table reads what is stored, so it does not see the change until the save
    // below.
    EXPECT_THAT(CsvData::create(NAME)->getValues("a"), ElementsAre("x", "y"));
    table->save();
    EXPECT_THAT(CsvData::create(NAME)->getValues("a"), ElementsAre("new", "y"));
}

TEST_F(Table, MissingRowsColumnsAndCellsAreHarmless) {
    CsvData* table = load("id,a,b\n1,x");
    // Ids are compared as text, so "01" does not find row "1".
    EXPECT_THAT(table->getByID("01"), IsEmpty());
    EXPECT_EQ(table->getByID("1"), (CsvData::Cells{{"id", "1"}, {"a", "x"}, {"b", ""}}));
    // The row has two cells and b would be the third: the value is dropped and the row does not
    // grow.
    table->setValue("1", "b", "beyond the row");

    table->setValue("2", "a", "y");
    EXPECT_THAT(logged.take(), Contains(HasSubstr("not found ID =2")));
    table->setValue("1", "c", "y");
    EXPECT_THAT(table->getValues("c"), IsEmpty());
    EXPECT_THAT(logged.take(), Contains(HasSubstr("key is not found")));

    EXPECT_THAT(table->getRows(), ElementsAre(ElementsAre("1", "x")));
    EXPECT_EQ(CsvData::create("Nowhere.csv")->getCount(), 0);
}

}  // namespace
