/*
 * Holds the invitation in each supported language as a table fixed at compile time, and picks one
 * by language tag. The tag is first reduced by LanguageOf, and its result is compared with the
 * keys of the table. A language without a row gets the first row, so a caller always has a text to
 * share.
 */
#include "shell/hud/ShareTexts.h"

#include "engine/text/Language.h"

namespace pelmora {
namespace {

// One row of the table. Both views point at string literals, which live as long as the program, so
// nothing here owns or frees memory.
struct Invitation {
    std::string_view language;
    std::string_view text;
};

// English has to stay first, because ShareText falls back on row 0. The order of the other rows
// doesn't matter, as the search goes by key; of two rows with one key, the earlier would win. Each
// text ends in a line break, and PrepareShare adds another after it, which leaves an empty line
// above the store links.
constexpr Invitation invitations[] = {
    {"en", "Simulate the entire Earth in your hands!\n"
           "Drop asteroids, change the climate, and watch what happens to our planet.\n"
           "Play with me!\n"},
    {"cs", "Experimentuj se Zemí ve svých rukou!\n"
           "Shazuj meteority, měň klima a sleduj, co se stane s planetou.\n"
           "Pojď si se mnou zahrát!\n"},
    {"da", "Eksperimentér med Jorden i din hånd!\n"
           "Lad meteoritter falde, ændr klimaet og se, hvad der sker med planeten.\n"
           "Spil med mig!\n"},
    {"nl", "Experimenteer met de aarde in je handen!\n"
           "Laat meteorieten vallen, verander het klimaat en kijk wat er met de planeet gebeurt.\n"
           "Speel met mij!\n"},
    {"fi", "Kokeile Maata omissa käsissäsi!\n"
           "Pudota meteoriitteja, muuta ilmastoa ja katso, mitä planeetalle tapahtuu.\n"
           "Pelaa kanssani!\n"},
    {"fr", "Fais des expériences sur la Terre dans ta main !\n"
           "Fais tomber des météorites, change le climat et regarde ce qui arrive à la planète.\n"
           "Joue avec moi !\n"},
    {"de", "Experimentiere mit der Erde in deiner Hand!\n"
           "Lass Meteoriten fallen, verändere das Klima und sieh, was mit dem Planeten passiert.\n"
           "Spiel mit mir!\n"},
    {"el", "Κάνε πειράματα με τη Γη στα χέρια σου!\n"
           "Ρίξε μετεωρίτες, άλλαξε το κλίμα και δες τι συμβαίνει στον πλανήτη.\n"
           "Παίξε μαζί μου!\n"},
    {"hu", "Kísérletezz a Földdel a kezedben!\n"
           "Dobálj meteorokat, változtasd meg az éghajlatot, és nézd meg, mi történik a bolygóval!\n"
           "Játssz velem!\n"},
    {"id", "Bereksperimen dengan Bumi di tanganmu!\n"
           "Jatuhkan meteor, ubah iklim, dan lihat apa yang terjadi pada planet ini.\n"
           "Ayo bermain bersama!\n"},
    {"it", "Sperimenta con la Terra nelle tue mani!\n"
           "Fai cadere meteoriti, cambia il clima e guarda cosa succede al pianeta.\n"
           "Giochiamo insieme!\n"},
    {"ja", "手のひらの中で地球を実験しよう！\n"
           "隕石を落としたり、気候を変えたりして、地球に何が起こるか見てみよう。\n"
           "いっしょに遊ぼう！\n"},
    {"ko", "내 손안에서 지구를 실험해봐!\n"
           "운석을 떨어뜨리고, 기후를 바꾸고, 지구에 어떤 일이 일어나는지 확인해봐.\n"
           "같이 플레이하자!\n"},
    {"no", "Eksperimenter med jorden i hånden din!\n"
           "La meteoritter falle, endre klimaet og se hva som skjer med planeten.\n"
           "Spill med meg!\n"},
    {"pl", "Eksperymentuj z Ziemią w swoich rękach!\n"
           "Zrzucaj meteoryty, zmieniaj klimat i zobacz, co stanie się z planetą.\n"
           "Zagrajmy razem!\n"},
    {"pt", "Faça experiências com a Terra nas suas mãos!\n"
           "Derrube meteoros, mude o clima e veja o que acontece com o planeta.\n"
           "Jogue comigo!\n"},
    {"ru", "Экспериментируй с Землёй у себя в руках!\n"
           "Сбрасывай метеориты, меняй климат и смотри, что произойдёт с планетой.\n"
           "Играй со мной!\n"},
    {"es", "¡Experimenta con la Tierra en tus manos!\n"
           "Lanza meteoritos, cambia el clima y mira qué le pasa al planeta.\n"
           "¡Juega conmigo!\n"},
    {"sv", "Experimentera med jorden i din hand!\n"
           "Låt meteoriter falla, ändra klimatet och se vad som händer med planeten.\n"
           "Spela med mig!\n"},
    {"th", "มาทดลองกับโลกในมือของคุณ!\n"
           "ปล่อยอุกกาบาต เปลี่ยนสภาพอากาศ แล้วดูว่าโลกจะเป็นอย่างไร!\n"
           "มาเล่นด้วยกัน!\n"},
    {"tr", "Dünya ile kendi ellerinde deney yap!\n"
           "Meteorlar düşür, iklimi değiştir ve gezegene neler olduğunu gör!\n"
           "Benimle oyna!\n"},
    {"vi", "Thử nghiệm với Trái Đất trong tay bạn!\n"
           "Thả thiên thạch, thay đổi khí hậu và xem điều gì sẽ xảy ra với hành tinh.\n"
           "Chơi cùng tôi nhé!\n"},
    {"zh-Hant", "在你手中實驗整個地球！\n"
                "投下隕石、改變氣候，看看地球會發生什麼事！\n"
                "一起玩吧！\n"},
};

} // namespace

// The view it returns points into the table, so a caller may keep it without a copy.
std::string_view ShareText(std::string_view languageTag) {
    // The keys are compared whole and by case, so a key must be spelled just as LanguageOf returns
    // it: "zh-Hant" is found only by "zh-Hant", not by "zh". The search runs through the rows one
    // by one, which is cheap for a table this short.
    const auto* found = std::ranges::find(invitations, LanguageOf(languageTag), &Invitation::language);
    // A result of "fr" gives the French row. One that no row has, such as "sw", leaves `found` at
    // the end of the array, which must not be read, so the English text is returned instead.
    return found == std::end(invitations) ? invitations[0].text : found->text;
}

} // namespace pelmora
