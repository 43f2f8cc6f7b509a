#pragma once
// Loudness as the ear weighs it (the K-weighting of broadcast loudness meters), so that files of
// one class can be brought to one level and the mix profile's gains mean the same for each.

#include "sound/dsp.h"

namespace yw::forge::sound {

// Integrated loudness of a long piece in LUFS: 400 ms blocks, 75 % overlap, gated at −70 LUFS
// and 10 LU under the ungated mean, so quiet passages and tails do not pull it down.
double integrated_loudness(const Stereo& x);
// The loudest stretch of a short sound in LUFS: the maximum over 100 ms windows (a short
// effect is heard as its loudest moment, not as an average with its silence).
double momentary_loudness(const Mono& x);

double db(double gain);        // 20·log10, −200 for 0
double undb(double decibels);  // 10^(dB/20)

double peak(const Stereo& x);
void scale(Stereo& x, double gain);

// Brings a sound to `target` LUFS (by `measure`) but never past `peak_dbfs`; returns the gain.
double normalise(Mono& x, double target_lufs, double peak_dbfs);
double normalise(Stereo& x, double target_lufs, double peak_dbfs);

}  // namespace yw::forge::sound
