// A failure that no window handles reaches the person as a message box in
// Turkish: a data error's own text, any other failure by its kind, and never
// the system's English words.
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

#include "foundation/core/access/DataError.h"
#include "foundation/ui/GuardedApplication.h"
#include "tests/common/MessageBoxFixture.h"

namespace {

using UnhandledFailure = MessageBoxFixture;

// Each case throws from inside deliverGuarded and must end in exactly one critical box whose text
// is picked by the exception's type or error code, never by its own English what() text, except
// for DataError, whose text is shown as is.
TEST_F(UnhandledFailure, IsToldInTurkishByItsKindWithoutTheSystemsWords)
{
    // what only labels failure output; fail throws the case's exception, and told is the exact box
    // text expected.
    struct Case {
        const char* what;
        std::function<void()> fail;
        QString told;
    };
    // Two system_error codes give the resources sentence while invalid_argument gives the general
    // one, so the choice rests on the code and not on the system_error type alone.
    const Case cases[] = {
        {"a thread the system refuses",
         [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
         "SİSTEM KAYNAKLARI YETERSİZ: İŞLEM TAMAMLANAMADI. AÇIK PROGRAMLARDAN BAZILARINI KAPATIP TEKRAR DENEYİN."},
        {"too many open files",
         [] { throw std::system_error(std::make_error_code(std::errc::too_many_files_open), "open"); },
         "SİSTEM KAYNAKLARI YETERSİZ: İŞLEM TAMAMLANAMADI. AÇIK PROGRAMLARDAN BAZILARINI KAPATIP TEKRAR DENEYİN."},
        {"no memory left", [] { throw std::bad_alloc(); },
         "BELLEK YETERSİZ: İŞLEM TAMAMLANAMADI. AÇIK PROGRAMLARDAN BAZILARINI KAPATIP TEKRAR DENEYİN."},
        {"any other failure", [] { throw std::runtime_error("vector::_M_range_check: __n (which is 3) >= this->size()"); },
         "BEKLENMEYEN BİR HATA OLUŞTU: İŞLEM TAMAMLANAMADI."},
        {"another system failure",
         [] { throw std::system_error(std::make_error_code(std::errc::invalid_argument), "Invalid argument"); },
         "BEKLENMEYEN BİR HATA OLUŞTU: İŞLEM TAMAMLANAMADI."},
        {"a data error", [] { throw DataError(QStringLiteral("VERİTABANI DOSYASI BULUNAMADI: CEKLER.mdb")); },
         "VERİTABANI DOSYASI BULUNAMADI: CEKLER.mdb"},
    };
    // shownBoxes is cleared on each pass so that a size of 1 proves this case alone showed one
    // box.
    for (const Case& c : cases) {
        shownBoxes.clear();
        // The lambda reaches its true only when fail() returns normally, so false shows the throw
        // was caught instead of delivered.
        EXPECT_FALSE(GuardedApplication::deliverGuarded([&] {
            c.fail();
            return true;
        })) << c.what;
        ASSERT_EQ(messages().size(), 1) << c.what;
        EXPECT_EQ(messages().front(), c.told) << c.what;
        EXPECT_EQ(shownBoxes.front().icon, message_box::Icon::Critical) << c.what;
    }
    // What does not fail is delivered as it is.
    shownBoxes.clear();
    // With nothing thrown, the lambda's own result comes back unchanged and no box is shown.
    EXPECT_TRUE(GuardedApplication::deliverGuarded([] { return true; }));
    EXPECT_TRUE(messages().isEmpty());
}

}  // namespace
