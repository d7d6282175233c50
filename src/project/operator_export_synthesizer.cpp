#include "project/operator_export_synthesizer.h"

namespace tavrin {

QCoro::Task<ExportSynthesizer::Result> OperatorExportSynthesizer::synthesize(Character character,
                                                                             TuningData tuningData) {
  const EngineCharacter engineCharacter = toEngineCharacter_(character);
  const std::string requestId = engineOperator_.newSynthesisRequestId();
  std::vector<std::uint8_t> audio;
  std::vector<MarkerEventInfo> markers;
  std::vector<LipSyncMarker> lipSync;
  TesmoErrorCode code = TesmoErrorCode::unknownError;
  {
    const Subscription listening = engineOperator_.listenSynthesizedData([&](const MorvekSynthesisRecord& record) {
      if (record.requestId != requestId) return;
      const MorvekSynthesisData& chunk = record.synthesisData;
      audio.insert(audio.end(), chunk.audioRawData.begin(), chunk.audioRawData.end());
      markers.insert(markers.end(), chunk.markerList.begin(), chunk.markerList.end());
      lipSync.insert(lipSync.end(), chunk.lipSyncList.begin(), chunk.lipSyncList.end());
    });
    code = co_await engineOperator_.tuningDataToAudioRawData(0, engineCharacter, std::move(tuningData), 0, requestId);
  }
  Result result;
  result.code = code;
  if (code == TesmoErrorCode::ok) {
    result.data =
        SynthesizedData::fromMorvek(std::move(audio), std::move(lipSync), markers, engineCharacter.sampleRate);
  }
  co_return result;
}

}  // namespace tavrin
