// The letters that make a word, and the words that no full-text index holds.
#pragma once

#include <string_view>

#include "platform/cp1251.h"

namespace vrk {

/// Three parallel tables: a character of a word, its normal form, and that in lower case. "ё" reads
/// as "е" and the Belarusian "і" as the Latin one, because texts and users write either.
inline constexpr std::string_view kWordCharacters =
    "йцукенгшщзхъфывапролджэячсмитьбюЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ"
    "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890ёЁўЎіІ"_cp;
inline constexpr std::string_view kNormalCharacters =
    "йцукенгшщзхъфывапролджэячсмитьбюЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ"
    "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890еЕўЎiI"_cp;
inline constexpr std::string_view kLowerCharacters =
    "йцукенгшщзхъфывапролджэячсмитьбюйцукенгшщзхъфывапролджэячсмитьбю"
    "qwertyuiopasdfghjklzxcvbnmqwertyuiopasdfghjklzxcvbnm1234567890ееўўii"_cp;
static_assert(kWordCharacters.size() == 132 && kNormalCharacters.size() == 132 &&
              kLowerCharacters.size() == 132);

/// These keep the characters around them in one word.
inline constexpr std::string_view kWordJoiners = "@.-/\\'_";

/// Russian, then Belarusian function words, each followed by ";". Some are written with a Latin "i"
/// or "e". Existing indexes count their word positions without exactly these.
inline constexpr std::string_view kStopWords =
    "а;ай;ах;б;ба;без;брысь;будто;бы;в;вам;вами;вас;ваш;ведь;во;вон;вот;вне;впрочем;все;всего;"
    "всей;всем;всему;всех;всю;вся;вы;где;да;давай;даже;для;до;его;ее;еще;ей;ему;ею;же;за;зато;"
    "зачем;и;из;из-за;из-под;или;им;ими;их;иначе;итак;к;как;кем;ко;когда;кого;конечно;которые;"
    "кстати;кто;куда;ли;либо;лишь;между;меня;могу;могут;может;мне;мной;мое;моего;моему;моим;"
    "мой;моя;мы;на;над;нам;нами;нас;не;неe;него;ней;ни;нибудь;никакой;никто;ничто;некого;"
    "нечего;кое;них;но;ну;о;об;обо;однако;он;она;они;оно;опять;от;отчего;очень;ох;переть;по;"
    "под;подо;потому;почему;почти;пред;предо;про;пря;разве;с;сам;сама;самая;сами;самим;самих;"
    "само;самого;самое;самой;самом;самому;саму;самые;самый;свое;свои;свой;своим;своими;своя;"
    "себе;себя;сего;сей;сем;сему;со;та;так;такая;также;такие;таким;такими;таких;такое;такой;"
    "такому;там;твоего;твоем;твоему;твои;твоим;твоих;твой;те;тебе;тем;тебя;теперь;то;тогда;"
    "тобой;того;тоже;той;только;том;тот;тсс;туда;тут;ты;тьфу;у;увы;уж;уже;ура;хоть;фи;фу;цыц;"
    "чего;чей;чем;чему;через;что;чтоб;чтобы;чье;чьего;чьей;чьем;чьему;чьи;чьим;чьими;чьих;чью;"
    "чья;эй;эта;эти;этим;этими;этих;это;этого;этой;этом;этому;этот;эх;я;аб;або;ад;аднак;але;"
    "альбо;амаль;анiякi;быццам;ва;вамi;вось;вунь;гэй;гэта;гэты;гэтага;гэтае;гэтаму;гэтым;"
    "гэтымі;гэтых;гэтыя;да;дарэчы;дзе;дзеля;дык;ёй;ёю;з;за;затое;зноў;зрэшты;i;ў;ен;iз;iз-за;"
    "iз-пад;iм;iмi;iх;каб;каго;калi;кiм;куды;ледзь;намi;нi;нiхто;магу;майму;маім;могуць;можа;"
    "мяне;мною;майго;нават;навошта;нейкага;нібудзь;ніякай;ніякая;няма;нiшто;па;пад;пра;праз;са;"
    "сабе;самаму;самі;самім;самы;самыя;свае;сваім;сваімі;свая;сябе;табе;табой;табою;таго;тады;"
    "такі;такім;такімі;такіх;такія;таксама;той;туды;твае;тваi;тваiм;тваiх;твайго;твайму;тваім;"
    "тое;толькі;тым;тыя;увесь;ўвесь;ужо;ўжо;усёй;ўсёй;ўсім;усім;усіх;ўсіх;усю;ўсю;усяму;ўсяму;"
    "чаго;чый;чаму;хіба;хто;ці;цыц;цьфу;цяпер;цябе;чыё;чыйго;чыйму;чыім;чыя;што;чым;чаго;якi;"
    "якому;нiякi;яна;яно;яго;яе;як;яшчэ;"_cp;

/// Whether the word is one whole entry of kStopWords, in the letter case given.
bool IsStopWordEntry(std::string_view word);

/// Whether an index holds no word of `text`: each reads as a stop word once it is written as the
/// indexes write words (by kLowerCharacters, with a joiner only between two letters). A query text
/// of such words asks for nothing. False for a text without words or with a wildcard.
bool HoldsOnlyStopWords(std::string_view text);

}  // namespace vrk
