// The four night pieces. Each has its own key, tempo, instruments and form; every tune keeps to
// the pentatonic scale of its key, and every piece opens with an introduction and closes with
// a slowing ending on its tonic, so the shuffle can join them in any order.

#include "sound/music.h"

namespace yw::forge::sound {

namespace {

using Chords = std::vector<std::pair<std::string, Harmony>>;

Piece finish(std::string key, Composer& c, Hall hall, double ritard_from_bar, double ritard_bpm,
             double tail) {
    c.score.tempo.ritard_from = c.bar(ritard_from_bar);
    c.score.tempo.ritard_bpm = ritard_bpm;
    c.score.tempo.end = c.score.end_beat;
    c.score.tail_seconds = tail;
    return Piece{std::move(key), std::move(c.score), hall, std::move(c.errors)};
}

// "Fireflies": D major pentatonic, 78 BPM, 4/4. Kalimba tune over a warm pad, a harp walking
// the chords and a fretless bass; a glockenspiel answers in the middle. Intro, A, B, a kalimba
// interlude, A again with a new ending, coda.
Piece fireflies() {
    enum { KALIMBA, PAD, BASS, GLOCK, HARP };
    Composer c(62, 4, 101);  // 1 = D4
    c.score.tempo.bpm = 78;
    c.instrument({KALIMBA, gm::KALIMBA, 127, 58, 52});
    c.instrument({PAD, gm::PAD_WARM, 34, 64, 70});
    c.instrument({BASS, gm::FRETLESS_BASS, 65, 64, 30});
    c.instrument({GLOCK, gm::GLOCKENSPIEL, 76, 80, 80});
    c.instrument({HARP, gm::HARP, 71, 46, 60});
    const Chords chords = {
        {"I", {"1, 5, 2 3", "1, 5, 1 2 3", "1,,"}},
        {"vi", {"6,, 3, 6, 1", "6,, 3, 6, 1 3", "6,,,"}},
        {"IV", {"4,, 1, 6, 3", "4,, 1, 4, 6, 1", "4,,"}},
        {"V", {"5,, 2, 6, 1", "5,, 2, 5, 6, 2", "5,,"}},
        {"iii", {"3, 5, 7, 2", "3,, 7,, 3, 5, 7,", "3,,"}},
    };
    Band quiet{.pad = PAD, .pad_velocity = 52, .arp = HARP, .arp_velocity = 40,
               .arp_pattern = "0 1 2 . 3 . 2 ."};
    Band full = quiet;
    full.pad_velocity = 60, full.arp_velocity = 46, full.arp_pattern = "0 1 2 3 4 3 2 1";
    full.bass = BASS, full.bass_velocity = 72;

    // Intro: the pad breathes in, the harp starts alone, the kalimba leads into the tune.
    c.swell(PAD, 0, c.bar(3), 40, 110);
    accompany(c, 0, "I vi IV V", chords, quiet);
    c.melody(KALIMBA, c.bar(2), "| 0 0 3 5 | 6 - - 5 |", 70, 1);

    // A
    accompany(c, 4, "I vi IV V I vi IV/V I", chords, full);
    const char* tune_a = "| 3 - 5 6 | 5 - 3 2_ 1_ | 2 - - 3 | 5 - - 0 | 3 - 5 6 | 1' - 6 5_ 3_ | 2 - 3 5_ 3_ | 1 - - 0 |";
    c.melody(KALIMBA, c.bar(4), tune_a, 88, 1);

    // B: higher, the glockenspiel answers each phrase.
    Band b = full;
    b.bass_halves = true;
    accompany(c, 12, "IV V iii vi IV V vi V", chords, b);
    c.melody(KALIMBA, c.bar(12),
             "| 6 - 1' 2' | 3' - 2' 1' | 2' - 6 5_ 6_ | 6 - - 0 | 6 - 1' 2' | 3' - 5' 3'_ 2'_ | 2' - 1' 6 | 5 - - 0 |",
             92, 1);
    c.melody(GLOCK, c.bar(12),
             "| 0 - - - | 0 - - - | 0 - - - | 0 3 2 6, | 0 - - - | 0 - - - | 0 - - - | 0 2 3 5 |", 58, 1);

    // Interlude: the kalimba turns the chords into a ripple.
    Band ripple = quiet;
    ripple.arp = KALIMBA, ripple.arp_velocity = 62, ripple.arp_pattern = "0 2 1 3 2 4 3 1", ripple.arp_ring = 3;
    ripple.bass = BASS, ripple.bass_velocity = 60;
    accompany(c, 20, "I vi IV V", chords, ripple);
    c.melody(GLOCK, c.bar(20), "| 5 - - - | 3 - - - | 2 - - - | 6, - - - |", 46, 2);

    // A again, with a new ending that settles on the tonic.
    accompany(c, 24, "I vi IV V I vi IV/V I", chords, full);
    c.melody(KALIMBA, c.bar(24),
             "| 3 - 5 6 | 5 - 3 2_ 1_ | 2 - - 3 | 5 - 6 1' | 2' - 1' 6 | 5 - 3 2 | 3 - 2 1_ 2_ | 1 - - - |",
             86, 1);
    c.melody(GLOCK, c.bar(24), "| 0 - - - | 0 - - - | 0 - - - | 0 - - - | 2 - - - | 0 - - - | 0 - - - | 1 - - - |",
             50, 2);

    // Coda: thinning out, slowing down, the last chord left to ring.
    accompany(c, 32, "I IV V I", chords, quiet);
    for (auto [bar, root] : {std::pair{32, "1,,"}, {33, "4,,"}, {34, "5,,"}, {35, "1,,"}})
        c.chord(BASS, c.bar(bar), 4, root, 60);
    c.melody(KALIMBA, c.bar(32), "| 0 6 5 3 | 2 - 3 5 | 3 - 2 - | 1 - - - |", 76, 1);
    c.chord(PAD, c.bar(35), 4, "1, 5, 2 3 5", 58);
    c.swell(PAD, c.bar(34), c.bar(36), 110, 50);
    return finish("bgm_1", c, {.room = 0.78, .damp = 0.4, .width = 0.9, .level = 0.72}, 33, 60, 6);
}

// "Reeds at dusk": A minor pentatonic (la mode of C), 72 BPM, 3/4. A shakuhachi tune over harp
// arpeggios, slow strings and a cello; a celesta takes the tune in the second verse. Intro, A,
// A on the celesta, B, A with the strings full, coda.
Piece reeds() {
    enum { FLUTE, HARP, STRINGS, CELLO, CELESTA };
    Composer c(60, 3, 202);  // 1 = C4, the tonic la = A3
    c.score.tempo.bpm = 72;
    c.instrument({FLUTE, gm::SHAKUHACHI, 61, 70, 62});
    c.instrument({HARP, gm::HARP, 78, 54, 58});
    c.instrument({STRINGS, gm::SLOW_STRINGS, 56, 64, 74});
    c.instrument({CELLO, gm::CELLO, 53, 60, 50});
    c.instrument({CELESTA, gm::CELESTA, 102, 76, 70});
    const Chords chords = {
        {"Am", {"6,, 3, 6, 1", "6,, 3, 6, 1 3 6", "6,,"}},
        {"F", {"4,, 1, 5, 6,", "4,, 1, 5, 6, 1 5", "4,,"}},
        {"G", {"5,, 2, 5, 6,", "5,, 2, 5, 6, 2 5", "5,,"}},
        {"C", {"1, 5, 1 3", "1, 5, 1 3 5 1'", "1,"}},
        {"Dm", {"2, 6, 1 3", "2, 6, 2 3 6 1'", "2,"}},
        {"Em", {"3,, 7,, 2, 5,", "3, 7, 2 3 5 7", "3,,"}},
    };
    Band harp_only{.arp = HARP, .arp_velocity = 48, .arp_pattern = "0 1 2 3 2 1", .arp_ring = 3};
    Band verse = harp_only;
    verse.pad = STRINGS, verse.pad_velocity = 50, verse.bass = CELLO, verse.bass_velocity = 58;
    Band full = verse;
    full.pad_velocity = 62, full.arp_pattern = "0 1 2 3 4 5", full.arp_velocity = 54;

    // Intro: the harp alone, then the strings rise under it.
    accompany(c, 0, "Am F G Am", chords, harp_only);
    c.swell(STRINGS, c.bar(2), c.bar(4), 30, 110);
    c.chord(STRINGS, c.bar(2), 6.1, "6,, 3, 6, 1", 44);

    const char* tune_a = "| 6, - 1 | 2 - 3 | 2 1 6, | 1 - - | 3 - 5 | 6 5 3 | 2 - 1 | 6, - - |";
    accompany(c, 4, "Am F G Am C Dm G Am", chords, verse);
    c.melody(FLUTE, c.bar(4), tune_a, 84, 1);

    // The tune again, an octave up on the celesta, the flute resting.
    accompany(c, 12, "Am F G Am C Dm G Am", chords, verse);
    c.melody(CELESTA, c.bar(12), tune_a, 74, 1);

    // B: the flute climbs; the harp runs a full arpeggio.
    accompany(c, 20, "F C Dm Em F C G Em", chords, full);
    c.melody(FLUTE, c.bar(20), "| 3 - 5 | 6 - 1' | 2' 1' 6 | 5 - - | 6 - 5 | 3 - 2 | 3 5 3 | 2 - - |", 90, 1);

    // A with the strings full and the celesta ringing the phrase ends.
    accompany(c, 28, "Am F G Am C Dm G Am", chords, full);
    c.melody(FLUTE, c.bar(28), "| 6, - 1 | 2 - 3 | 2 1 6, | 1 - - | 3 - 5 | 6 5 3 | 2 - 3 | 6, - - |", 86, 1);
    c.melody(CELESTA, c.bar(28), "| 0 - - | 0 - - | 0 - - | 0 3 5 | 0 - - | 0 - - | 0 - - | 6 - - |", 60, 1);

    // Coda: the harp slows, the last A minor rings under a high harmonic.
    accompany(c, 36, "Am F G", chords, verse);
    c.arpeggio(HARP, c.bar(39), 3, "6,, 3, 6, 1 3 6", "0 1 2 3 4 5", 0.5, 46, 6);
    c.chord(STRINGS, c.bar(39), 4.5, "6,, 3, 6, 1 3", 50);
    c.chord(CELLO, c.bar(39), 4.5, "6,,", 56);
    c.melody(CELESTA, c.bar(39), "| 6 - - |", 52, 1);
    c.swell(STRINGS, c.bar(38), c.bar(40), 110, 40);
    return finish("bgm_2", c, {.room = 0.86, .damp = 0.3, .width = 1.0, .level = 0.78}, 37, 56, 7);
}

// "Pond lights": F major pentatonic, 86 BPM, 4/4. A marimba ostinato, a music-box tune, a
// new-age pad and a plucked bass; a pan flute takes the middle. Intro, A, A with bells, B,
// a quiet break, A, coda.
Piece pond_lights() {
    enum { MUSIC_BOX, MARIMBA, PAD, BASS, PAN_FLUTE, GLOCK };
    Composer c(65, 4, 303);  // 1 = F4
    c.score.tempo.bpm = 86;
    c.instrument({MUSIC_BOX, gm::MUSIC_BOX, 100, 70, 60});
    c.instrument({MARIMBA, gm::MARIMBA, 97, 52, 44});
    c.instrument({PAD, gm::PAD_NEW_AGE, 84, 64, 70});
    c.instrument({BASS, gm::ACOUSTIC_BASS, 87, 64, 28});
    c.instrument({PAN_FLUTE, gm::PAN_FLUTE, 71, 72, 64});
    c.instrument({GLOCK, gm::GLOCKENSPIEL, 76, 88, 80});
    const Chords chords = {
        {"I", {"1, 5, 2 3", "1, 5, 1 2 3", "1,,"}},
        {"vi", {"6,, 3, 6, 1", "6,, 3, 6, 1 3", "6,,,"}},
        {"IV", {"4,, 1, 3, 6,", "4,, 1, 4, 6, 1", "4,,"}},
        {"V", {"5,, 2, 6, 1", "5,, 2, 5, 6, 2", "5,,"}},
        {"ii", {"2, 6, 1 4", "2,, 6,, 2, 4, 6,", "2,,"}},
        {"iii", {"3, 7, 2 5", "3,, 7,, 3, 5, 7,", "3,,"}},
    };
    Band ostinato{.arp = MARIMBA, .arp_velocity = 56, .arp_pattern = "0 2 1 3 0 2 4 2", .arp_ring = 1.6};
    Band verse = ostinato;
    verse.pad = PAD, verse.pad_velocity = 54, verse.bass = BASS, verse.bass_velocity = 76, verse.bass_halves = true;

    // Intro: two bars of marimba alone, then the pad and bass join.
    accompany(c, 0, "I vi", chords, ostinato);
    c.swell(PAD, c.bar(2), c.bar(4), 40, 110);
    accompany(c, 2, "IV V", chords, verse);

    const char* tune_a = "| 5_ 6_ 1' 6 5 | 3 - 2 3 | 5 - 6_ 5_ 3 | 2 - - 0 | 5_ 6_ 1' 2' 1' | 6 - 5 3 | 2_ 3_ 5 3 2 | 1 - - 0 |";
    accompany(c, 4, "I vi IV V I vi IV/V I", chords, verse);
    c.melody(MUSIC_BOX, c.bar(4), tune_a, 86, 1);
    accompany(c, 12, "I vi IV V I vi IV/V I", chords, verse);
    c.melody(MUSIC_BOX, c.bar(12), tune_a, 84, 1);
    c.melody(GLOCK, c.bar(12), "| 0 - - - | 0 - 3 - | 0 - - - | 0 - 5 - | 0 - - - | 0 - 1' - | 0 - - - | 0 - 3 - |", 52, 1);

    // B: the pan flute sings over a lighter marimba.
    Band b = verse;
    b.arp_velocity = 46, b.arp_pattern = "0 . 2 . 1 . 3 .";
    accompany(c, 20, "ii V iii vi ii V IV V", chords, b);
    c.melody(PAN_FLUTE, c.bar(20), "| 6 - - 5 | 3 - 2 - | 3 - 5 6 | 6 - - - | 1' - 6 5 | 2 - 3 5 | 6 - 5 3 | 5 - - - |",
             84, 0);

    // Break: the marimba rests, the music box ripples over the pad alone.
    Band calm{.pad = PAD, .pad_velocity = 58, .arp = MUSIC_BOX, .arp_velocity = 52,
              .arp_pattern = "0 2 4 2", .arp_step = 1.0, .arp_ring = 3};
    accompany(c, 28, "IV V iii vi", chords, calm);

    accompany(c, 32, "I vi IV V I vi IV/V I", chords, verse);
    c.melody(MUSIC_BOX, c.bar(32), "| 5_ 6_ 1' 6 5 | 3 - 2 3 | 5 - 6_ 5_ 3 | 2 - - 0 | 5_ 6_ 1' 2' 1' | 6 - 5 3 | 2_ 3_ 5 3 2 | 1 - - - |",
             88, 1);
    c.melody(PAN_FLUTE, c.bar(36), "| 3 - - - | 1 - - - | 6, - 2 - | 3 - - - |", 62, 0);

    // Coda: the ostinato winds down to one chord.
    accompany(c, 40, "IV V", chords, verse);
    accompany(c, 42, "I", chords, ostinato);
    c.chord(PAD, c.bar(42), 8, "1, 5, 2 3 5", 56);
    c.chord(BASS, c.bar(43), 4, "1,,", 66);
    c.melody(MUSIC_BOX, c.bar(40), "| 6 - 5 3 | 2 - 3 5 | 1' - - - | 0 - - - |", 72, 1);
    c.swell(PAD, c.bar(42), c.bar(44), 110, 40);
    return finish("bgm_3", c, {.room = 0.62, .damp = 0.45, .width = 0.85, .level = 0.62}, 41, 70, 6);
}

// "Moon over the water": E minor pentatonic (la mode of G), 70 BPM, 4/4. A celesta tune over a
// halo pad and soft vibraphone chords with a fretless bass; a koto sings the B part and a choir
// joins the return. Intro, A, B, a koto interlude, A with the choir, coda.
Piece moon_water() {
    enum { CELESTA, VIBES, PAD, KOTO, BASS, CHOIR };
    Composer c(67, 4, 404);  // 1 = G4, the tonic la = E4
    c.score.tempo.bpm = 70;
    c.instrument({CELESTA, gm::CELESTA, 104, 60, 70});
    c.instrument({VIBES, gm::VIBRAPHONE, 107, 70, 64});
    c.instrument({PAD, gm::PAD_HALO, 59, 64, 76});
    c.instrument({KOTO, gm::KOTO, 113, 52, 56});
    c.instrument({BASS, gm::FRETLESS_BASS, 101, 64, 34});
    c.instrument({CHOIR, gm::CHOIR, 77, 64, 84});
    const Chords chords = {
        {"Em", {"6,, 5, 7, 1", "6,, 3, 6, 1 2", "6,,,"}},
        {"C", {"4,, 3, 6, 1", "4,, 1, 3, 6, 1", "4,,"}},
        {"Am", {"2,, 1, 4, 6,", "2,, 6,, 2, 4, 6,", "2,,"}},
        {"D", {"5,, 2, 6, 1", "5,, 2, 5, 6, 2", "5,,"}},
        {"Bm", {"3,, 2, 5, 7,", "3,, 7,, 3, 5, 7,", "3,,"}},
        {"G", {"1,, 5,, 2, 3,", "1,, 5,, 1, 2, 3,", "1,,"}},
    };
    Band haze{.pad = PAD, .pad_velocity = 50, .arp = VIBES, .arp_velocity = 56,
              .arp_pattern = "0 . 1 2", .arp_step = 1.0, .arp_ring = 2.5};
    Band verse = haze;
    verse.bass = BASS, verse.bass_velocity = 66;

    // Intro: the pad rises out of nothing, the celesta calls twice.
    c.swell(PAD, 0, c.bar(3), 20, 110);
    accompany(c, 0, "Em C Am D", chords, haze);
    c.melody(CELESTA, c.bar(0), "| 0 - - 3 | 2 - - - | 0 - - 6, | 5, - - - |", 60, 0);

    const char* tune_a = "| 6, - 1 2 | 3 - - 2 | 1 - 6, 5, | 6, - - 0 | 3 - 5 6 | 5 - 3 2 | 3 - 2_ 1_ 6, | 6, - - 0 |";
    accompany(c, 4, "Em C Am D Em C Bm Em", chords, verse);
    c.melody(CELESTA, c.bar(4), tune_a, 84, 0);

    // B: the koto, plucked, over the same haze.
    accompany(c, 12, "C D Bm Em Am D C D", chords, verse);
    c.melody(KOTO, c.bar(12), "| 3 5 6 - | 5 - 3 - | 2 3 5 3 | 6, - - - | 1 2 3 5 | 6 - 5 - | 3 - 2 1 | 2 - - - |", 92,
             0, 0.9);

    // Interlude: the koto ripples alone over the pad.
    Band ripple{.pad = PAD, .pad_velocity = 46, .arp = KOTO, .arp_velocity = 58,
                .arp_pattern = "0 2 4 3 2 1 2 3", .arp_step = 0.5, .arp_ring = 3};
    accompany(c, 20, "Em C Am D", chords, ripple);

    // A with the choir breathing under it.
    accompany(c, 24, "Em C Am D Em C Bm Em", chords, verse);
    c.swell(CHOIR, c.bar(24), c.bar(26), 30, 100);
    accompany(c, 24, "Em C Am D Em C Bm Em", chords, Band{.pad = CHOIR, .pad_velocity = 48});
    c.melody(CELESTA, c.bar(24), "| 6, - 1 2 | 3 - - 2 | 1 - 6, 5, | 6, - - 0 | 3 - 5 6 | 1' - 6 5 | 3 - 2_ 1_ 2 | 6, - - - |",
             86, 0);

    // Coda: the choir fades, the celesta's last call, E minor left hanging in the hall.
    c.swell(CHOIR, c.bar(32), c.bar(34), 100, 0);
    accompany(c, 32, "C D Em", chords, haze);
    c.chord(BASS, c.bar(34), 8, "6,,,", 60);
    c.chord(PAD, c.bar(35), 4, "6,, 5, 7, 1 3", 50);
    c.melody(CELESTA, c.bar(32), "| 3 - 2 - | 1 - 2 - | 6, - - - | 0 - - - |", 70, 0);
    c.swell(PAD, c.bar(34), c.bar(36), 110, 30);
    return finish("bgm_4", c, {.room = 0.92, .damp = 0.28, .width = 1.0, .level = 0.8}, 33, 58, 8);
}

}  // namespace

std::vector<Piece> compose_pieces() { return {fireflies(), reeds(), pond_lights(), moon_water()}; }

}  // namespace yw::forge::sound
