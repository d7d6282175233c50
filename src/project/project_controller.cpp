#include "project/project_controller.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>
#include <vector>

#include "core/app_error.h"
#include "core/files/broken_file.h"
#include "core/files/file_byte_stream.h"
#include "core/files/file_bytes.h"
#include "core/files/file_failure.h"
#include "core/l10n/localized_text.h"
#include "core/paths/stored_path_check.h"
#include "core/tuning/serif_styles_func.h"
#include "platform/background_call.h"
#include "platform/callback_awaiter.h"
#include "platform/detached_task.h"
#include "project/project_file.h"
#include "project/project_file_func.h"
#include "project/project_setting_format_error.h"
#include "project/project_texts.h"
#include "text_blocks/text_block_func.h"
#include "voice/character/voice_tuning_func.h"

namespace tavrin {

namespace {

using Kind = ProjectDictionaries::Kind;

const char* keyOf(Kind kind) {
  switch (kind) {
    case Kind::word:
      return "wdic";
    case Kind::phrase:
      return "pdic";
    case Kind::symbolPause:
      return "sdic";
  }
  return "";
}

const char* extensionOf(Kind kind) {
  switch (kind) {
    case Kind::word:
      return ".wdic";
    case Kind::phrase:
      return ".pdic";
    case Kind::symbolPause:
      return ".sdic";
  }
  return "";
}

// A project file as read off the UI thread.
struct ReadProjectFile {
  // False when the file could not be read at all (`error` says why).
  bool readable = false;
  // Absent when the text is no project file: `error` says why and `content` holds the text.
  std::optional<ProjectSetting> setting;
  std::string error;
  std::string content;
};

ReadProjectFile readProjectFile(const std::string& path) {
  ReadProjectFile file;
  auto in = FileByteStream::open(path, file.error);
  if (!in) return file;
  try {
    file.setting = ProjectSetting::decode(in->stream());
  } catch (const ProjectSettingFormatError& formatError) {
    // A file that could not be read to its end is no broken file.
    if (in->failed()) {
      file.error = in->error();
      return file;
    }
    file.error = formatError.what();
    // The text is set aside as it is: only now is it read whole.
    std::string readError;
    auto content = FileBytes::read(path, readError);
    if (!content) {
      file.error = readError;
      return file;
    }
    file.content = std::move(*content);
  }
  file.readable = !in->failed();
  if (!file.readable) {
    file.error = in->error();
    file.setting.reset();
  }
  return file;
}

UserDataPath pathOf(const std::optional<std::string>& path) { return path ? UserDataPath{*path} : UserDataPath{}; }

std::string textOf(const UserDataPath& path) { return path.path.value_or(std::string()); }

}  // namespace

ProjectController::ProjectController(Services services, Config config)
    : services_(std::move(services)), config_(std::move(config)) {
  blockEdits_ = services_.textBlocks.edited().listen([this](const TextBlockEdit&) { checkSavedMarkSoon(); });
}

ProjectController::~ProjectController() { *alive_ = false; }

bool ProjectController::isExportedProject() const {
  if (!characterSettings_) return false;
  const std::string userPath = characterSettings_->userPath();
  return !userPath.empty() && !std::filesystem::path(userPath).is_absolute();
}

std::optional<std::filesystem::path> ProjectController::projectFilePath() const {
  if (!projectFilePath_) return std::nullopt;
  return std::filesystem::path(*projectFilePath_);
}

QString ProjectController::windowTitle() const {
  QString title = QString::fromUtf8(appTitle) + QStringLiteral(" - ");
  title += projectFilePath_ ? QString::fromStdString(*projectFilePath_)
                            : ProjectTexts::text(ProjectText::newProjectTitle, japanese());
  if (!isProjectSaved_) title += QStringLiteral("*");
  return title;
}

QCoro::Task<void> ProjectController::setProjectSavedStatus(bool saved) {
  // Loaded or saved: a check begun before compared another state.
  if (saved) ++savedStateGeneration_;
  showSavedMark(saved);
  // The check may settle the mark at once: after it is shown.
  if (!saved) checkSavedMarkSoon();
  co_return;
}

void ProjectController::showSavedMark(bool saved) {
  isProjectSaved_ = saved;
  services_.window.setTitle(windowTitle());
}

void ProjectController::checkSavedMarkSoon() {
  // A load ends by marking its blocks saved: comparing them on the way would only cost time.
  if (loading_) return;
  savedMarkCheckPending_ = true;
  if (savedMarkCheckRunning_) return;
  startDetached(checkSavedMark(this, alive_));
}

QCoro::Task<void> ProjectController::checkSavedMark(ProjectController* self, std::shared_ptr<bool> alive) {
  self->savedMarkCheckRunning_ = true;
  while (*alive && self->savedMarkCheckPending_) {
    self->savedMarkCheckPending_ = false;
    const std::uint64_t generation = self->savedStateGeneration_;
    bool edited = true;
    std::string failure;
    try {
      edited = co_await self->compareWithSaved();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    if (!*alive) co_return;
    // Unsure: the mark stays as the edits reported it.
    if (!failure.empty()) {
      self->services_.log.warning("Cannot compare the blocks with the saved project: " + failure);
      continue;
    }
    // A newer change is checked next; a load or save since then has set the mark itself.
    if (self->savedMarkCheckPending_ || generation != self->savedStateGeneration_) continue;
    if (self->isProjectSaved_ == edited) self->showSavedMark(!edited);
  }
  if (*alive) self->savedMarkCheckRunning_ = false;
}

FileTypeGroup ProjectController::fileType() const {
  const QString extension = QString::fromStdString(config_.extension);
  return FileTypeGroup{extension, QStringList{extension}};
}

std::string ProjectController::withExtension(std::string path) const {
  // Linux save panels return the name as typed; the project extension is added as Windows does.
  const std::string suffix = "." + config_.extension;
  if (config_.extension.empty() || path.ends_with(suffix)) return path;
  return path + suffix;
}

QCoro::Task<void> ProjectController::showFailure(QString message) {
  if (!services_.screen.isMounted()) throw AppError("unknown error");
  co_await services_.screen.showFailureDialog(std::move(message));
}

// --- loading -------------------------------------------------------------------------------------

void ProjectController::initProjectSetting() {
  savedProjectSetting_ = SharedProjectSetting{};
  outputCache_.clear();
  projectFilePath_.reset();
}

QCoro::Task<void> ProjectController::reloadProject() {
  services_.log.info("Reload Project.");
  if (isAskingFileAction_) co_return;
  // A reload reads the file from disk again: unsaved edits would be lost without this question.
  const bool goOn = co_await confirmDiscardOrSave();
  if (!goOn) co_return;
  co_await loadProject(projectFilePath_, ProjectLoadKind::later);
}

QCoro::Task<void> ProjectController::loadProject(std::optional<std::string> path, ProjectLoadKind kind) {
  services_.log.info("Load Project.");
  const bool first = kind == ProjectLoadKind::first;
  if (!first) services_.screen.showLoading();
  loading_ = true;
  std::exception_ptr failure;
  try {
    if (!first && characterSettings_) characterSettings_->save();

    const QString failedPrefix = ProjectTexts::text(ProjectText::loadFailed, japanese()) + QStringLiteral("\n");
    std::optional<std::string> absolute;
    std::optional<ReadProjectFile> file;
    if (path && !path->empty()) {
      // Relative paths stored in the project resolve against its folder, which must be absolute.
      absolute = std::filesystem::absolute(*path).lexically_normal().string();
      std::error_code error;
      const bool exists = std::filesystem::exists(*absolute, error);
      if (error) {
        file = ReadProjectFile{};
        file->error = error.message();
      } else if (exists && std::filesystem::is_directory(*absolute, error)) {
        file = ReadProjectFile{};
        file->error = std::make_error_code(std::errc::is_a_directory).message();
      } else if (exists) {
        // Reading and parsing a large file takes long: it is done off the UI thread.
        std::function<ReadProjectFile()> read = [path = *absolute] { return readProjectFile(path); };
        auto readTask = runInBackground<ReadProjectFile>(std::move(read));
        file = co_await std::move(readTask);
      }
    }

    // A file that exists but cannot be read (a folder, no permission, an I/O error) is no broken
    // file: it is left alone, and a load from the menu keeps the project that is open.
    if (file && !file->readable) {
      services_.log.error("Cannot read the project file " + *absolute + ": " + file->error);
      const QString reason = failedPrefix + QString::fromStdString(*path + "\n" + file->error);
      co_await showFailure(reason);
      if (!first) {
        loading_ = false;
        services_.screen.hideLoading();
        co_return;
      }
      file.reset();
      absolute.reset();
    }

    initProjectSetting();
    if (absolute && file) {
      std::string readFailure;
      std::optional<ProjectSetting> setting = std::move(file->setting);
      if (!setting) {
        services_.log.info("Create new " + config_.extension + ". Because " + *absolute + " is broken.\n    " +
                           file->error);
        std::string copyError;
        if (auto copy =
                BrokenFile::setAside(*absolute, file->content, config_.extension, services_.now(), &copyError)) {
          services_.log.info("Saved broken." + config_.extension + " as " + copy->string() + ".");
        } else {
          services_.log.error("Cannot set the broken project aside: " + copyError);
        }
        readFailure = ProjectTexts::text(ProjectText::loadFailed, japanese()).toStdString();
      }
      if (setting) {
        bool supported = false;
        try {
          supported = ProjectFileFunc::isSupportedVersion(setting->version);
        } catch (const std::exception&) {
          readFailure = ProjectTexts::text(ProjectText::loadFailed, japanese()).toStdString();
          setting.reset();
        }
        if (setting && supported) {
          savedProjectSetting_ = SharedProjectSetting::share(std::move(*setting));
          projectFilePath_ = *absolute;
          // The new project is in hand: the previous one's blocks go before the new ones are made,
          // so that two projects never stand in memory together.
          services_.textBlocks.keyList().init({});
        } else if (setting) {
          const std::string warning =
              "Warning: [load project] This project file version (V" + setting->version + ") is Unsupported.";
          services_.log.warning(warning);
          co_await showFailure(failedPrefix + QString::fromStdString(warning));
          initProjectSetting();
        }
      }
      if (!readFailure.empty()) co_await showFailure(QString::fromStdString(readFailure));
    } else if (absolute) {
      services_.log.info(*absolute + " is not exist. Create new " + config_.extension + ".");
      co_await showFailure(failedPrefix + QString::fromStdString(*path + " is not exist."));
    }

    std::exception_ptr applyFailure;
    try {
      co_await applyProjectSetting();
      GatherPaths plain;
      savedProjectSetting_ = co_await gatherShared(std::move(plain));
      co_await setProjectSavedStatus(true);
    } catch (...) {
      applyFailure = std::current_exception();
    }
    services_.screen.rebuildWidgets();
    if (applyFailure) std::rethrow_exception(applyFailure);
  } catch (...) {
    failure = std::current_exception();
  }
  loading_ = false;
  // The overlay goes on every way out, also when the file could not even be read.
  if (!first) services_.screen.hideLoading();
  if (failure) std::rethrow_exception(failure);
}

QCoro::Task<void> ProjectController::applyProjectSetting() {
  std::string storedVpcx = textOf(savedProjectSetting_.header.vpcx);
  characterSettings_ = services_.makeCharacterFile(projectFilePath_.value_or(std::string()), storedVpcx);
  characterSettings_->load();

  for (Kind kind : {Kind::word, Kind::phrase, Kind::symbolPause}) {
    try {
      co_await applyDictionary(kind);
    } catch (const std::exception& error) {
      services_.log.error(std::string("Exception occurred in ProjectController::applyProjectSetting ") + keyOf(kind) +
                          " \n " + error.what());
    }
  }
  co_await initTextBlockList();
}

QCoro::Task<void> ProjectController::applyDictionary(Kind kind) {
  const ProjectSetting& saved = savedProjectSetting_.header;
  const UserDataPath& storedPath = kind == Kind::word ? saved.wdic : kind == Kind::phrase ? saved.pdic : saved.sdic;
  const std::string stored = textOf(storedPath);
  std::string path = services_.dictionaries.settingsPath(kind);
  std::filesystem::path folder;
  if (projectFilePath_) folder = std::filesystem::path(*projectFilePath_).parent_path();
  if (!stored.empty() && projectFilePath_) {
    if (StoredPathCheck::isAcceptable(stored, folder, extensionOf(kind))) {
      path = stored;
    } else {
      // A received project must not make the editor create or write dictionaries anywhere else.
      services_.log.warning(std::string("The project's ") + keyOf(kind) + " is not a " + extensionOf(kind) +
                            " file inside the project folder; the dictionary of the settings is used.\n    " + stored);
    }
  }
  // Two exported projects record the same relative text for different files: compare the files.
  std::filesystem::path resolved(path);
  if (resolved.is_relative()) resolved = (folder.empty() ? std::filesystem::current_path() : folder) / resolved;
  const std::string absolute = resolved.lexically_normal().string();
  if (absolute == services_.dictionaries.loadedAbsolutePath(kind)) co_return;

  if (kind == Kind::word) {
    co_await services_.dictionaries.load(kind, path);
    co_return;
  }
  // The phrase and symbol-pause dictionaries load on alongside the rest of the project.
  startDetached([](ProjectController* self, Kind kind, std::string path) -> QCoro::Task<void> {
    try {
      co_await self->services_.dictionaries.load(kind, std::move(path));
    } catch (const std::exception& error) {
      self->services_.log.error(std::string("Exception occurred in ProjectController::applyProjectSetting ") +
                                keyOf(kind) + " \n " + error.what());
    }
  }(this, kind, path));
}

QCoro::Task<void> ProjectController::initTextBlockList() {
  // Blocks are rebuilt a slice at a time: one engine request per slice instead of one per block,
  // while the intermediate language in flight stays a small part of the project.
  constexpr std::size_t kSlice = 256;
  outputCache_.clear();
  std::vector<TextBlock> blocks;
  const CharacterMap& characterMap = services_.characters.characterMap();
  // Each record read from the file is let go once its block is made: the gather after the load
  // takes the records the blocks turn back into.
  auto records = std::move(savedProjectSetting_.blocks);
  savedProjectSetting_.blocks.clear();
  if (!records.empty()) {
    blocks.reserve(records.size());
    const auto restoreSlice = [&](std::size_t start) {
      const auto first = records.begin() + static_cast<std::ptrdiff_t>(start);
      const auto last = records.begin() + static_cast<std::ptrdiff_t>(std::min(records.size(), start + kSlice));
      std::vector<std::shared_ptr<const TextBlockForOutput>> slice(std::make_move_iterator(first),
                                                                   std::make_move_iterator(last));
      return TextBlockFunc::restoreAll(std::move(slice), characterMap, services_.engine);
    };
    // The next slice is asked for before this one is taken in, so the engine works on it meanwhile.
    auto next = restoreSlice(0);
    for (std::size_t start = 0; start < records.size(); start += kSlice) {
      auto current = std::move(next);
      if (start + kSlice < records.size()) next = restoreSlice(start + kSlice);
      auto restored = co_await std::move(current);
      for (auto& one : restored) {
        if (one.readBack) outputCache_.remember(one.block, characterMap, std::move(one.record));
        blocks.push_back(std::move(one.block));
      }
    }
  } else {
    const auto& keys = services_.characters.characterKeyListProvider().get();
    if (!keys.empty()) {
      const Character character = services_.characters.characterProvider(keys.front())->value();
      const SerifSliderParameter slider(
          0.0, 0.0, 0.0, 0.0, SerifStylesFunc::toInitStyles(VoiceTuningFunc::toSerifStyles(character.tuning())));
      blocks.emplace_back(keys.front(), std::make_shared<TextEditingController>(), TuningData(), slider,
                          std::make_shared<FocusNode>(), std::string());
    }
  }
  services_.textBlocks.keyList().init(std::move(blocks));
}

// --- gathering and saving ------------------------------------------------------------------------

QCoro::Task<ProjectSetting> ProjectController::gatherProjectSettingData(GatherPaths paths) {
  const SharedProjectSetting gathered = co_await gatherShared(std::move(paths));
  co_return gathered.toProjectSetting();
}

QCoro::Task<SharedProjectSetting> ProjectController::gatherShared(GatherPaths paths) {
  const bool ondrel6 = config_.appType == AppType::ondrel6;
  SharedProjectSetting gathered;
  if (config_.appType != AppType::tavrin && !ondrel6) co_return gathered;

  const std::vector<int> keys = services_.textBlocks.keys();
  gathered.blocks.reserve(keys.size());
  const CharacterMap& characterMap = services_.characters.characterMap();
  // Only the blocks gathered now stay in the cache, so deleted blocks do not pile up. The entries
  // found are kept where they are rather than copied: a project of many blocks would otherwise hold
  // two caches at the end of every open and save.
  std::vector<const TextEditingController*> kept;
  kept.reserve(keys.size());
  for (int key : keys) {
    const TextBlock block = services_.textBlocks.blockOf(key);
    auto record = outputCache_.find(block, characterMap);
    if (record) {
      kept.push_back(block.controller().get());
    } else {
      // A block still as read while its character was missing gives back its very record.
      if (TextBlockFunc::isAsStored(block)) record = block.storedOutput();
      if (!record) {
        record = std::make_shared<const TextBlockForOutput>(
            co_await TextBlockFunc::toOutputData(block, characterMap, services_.engine));
      }
      // A record without its intermediate language may come from a passing engine failure: not
      // kept, so the next save tries again.
      if (!record->imkana.empty() || !characterMap.find(block.characterKey())) {
        outputCache_.remember(block, characterMap, record);
        kept.push_back(block.controller().get());
      }
    }
    gathered.blocks.push_back(std::move(record));
  }
  outputCache_.keepOnly(std::move(kept));
  ProjectSetting& header = gathered.header;
  header.vpcx = pathOf(paths.vpcxPath);
  if (ondrel6) {
    header.morvassets = pathOf(paths.morvassetsPath);
    header.externalAudio = pathOf(paths.externalAudioPath);
  } else {
    header.wdic = pathOf(paths.wdicPath);
    header.pdic = pathOf(paths.pdicPath);
    header.sdic = pathOf(paths.sdicPath);
  }
  co_return gathered;
}

QCoro::Task<void> ProjectController::saveProjectSetting(std::string path) {
  const auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
      throw AppError(ProjectTexts::text(ProjectText::saveFolderMissing, japanese()).toStdString());
    }
  }
  if (characterSettings_) characterSettings_->save();

  GatherPaths paths;
  if (isExportedProject()) {
    paths.vpcxPath = characterSettings_->userPath();
    if (config_.appType == AppType::ondrel6) {
      paths.morvassetsPath = "user/2.0/UserDic/TuningFiles/user.morvassets";
      paths.externalAudioPath = "local/2.0/external_audio/external_audio.json";
    } else {
      paths.wdicPath = services_.dictionaries.loadedPath(Kind::word);
      paths.pdicPath = services_.dictionaries.loadedPath(Kind::phrase);
      paths.sdicPath = services_.dictionaries.loadedPath(Kind::symbolPause);
    }
  }
  SharedProjectSetting setting = co_await gatherShared(paths);
  // The file is written off the UI thread from the immutable shared records; saves still write one
  // after the other, so an earlier save never lands over a later one.
  // Awaited values are built outside the awaited expression: a temporary there is destroyed twice by GCC.
  if (writing_) {
    CallbackAwaiter<bool> turn([this](CallbackAwaiter<bool>::Complete done) { waitingWrites_.push_back(done); });
    co_await turn;
  }
  writing_ = true;
  std::optional<Outcome> written;
  std::exception_ptr writeFailure;
  try {
    std::function<Outcome()> write = [setting, path] { return ProjectFile::write(path, setting); };
    auto writeTask = runInBackground<Outcome>(std::move(write));
    written = co_await std::move(writeTask);
  } catch (...) {
    writeFailure = std::current_exception();
  }
  if (waitingWrites_.empty()) {
    writing_ = false;
  } else {
    auto next = std::move(waitingWrites_.front());
    waitingWrites_.pop_front();
    next(true);
  }
  if (writeFailure) std::rethrow_exception(writeFailure);
  if (written->failed()) {
    // The log keeps the system's text; the user reads the file's own name and a plain reason.
    services_.log.error("Save Project Failed.\n    " + written->error());
    throw AppError(
        FileFailureFunc::saveFailedText(path, FileFailureFunc::of(*written), LocalizedTextFunc::screensAreJapanese()));
  }

  savedProjectSetting_ = std::move(setting);
  projectFilePath_ = std::move(path);
  co_await setProjectSavedStatus(true);
}

QCoro::Task<std::optional<QString>> ProjectController::chooseSavePath() {
  // Requests are built outside the awaited expression: a temporary there is destroyed twice by GCC.
  SaveFileRequest request{fileType(), QString(), std::nullopt};
  auto awaiter = services_.fileDialogs.saveFileAsync(std::move(request));
  std::optional<QString> chosen = co_await awaiter;
  co_return chosen;
}

QCoro::Task<bool> ProjectController::saveProject() {
  services_.log.info("Save Project.");
  std::string path;
  if (projectFilePath_) {
    path = *projectFilePath_;
  } else {
    auto chosen = co_await chooseSavePath();
    if (!chosen) co_return false;
    path = withExtension(chosen->toStdString());
  }
  std::optional<QString> failure;
  try {
    co_await saveProjectSetting(path);
  } catch (const std::exception& error) {
    services_.log.error(std::string("Exception occurred in ProjectController.saveProject #0: ") + error.what());
    failure = QString::fromUtf8(error.what());
  }
  if (failure) {
    co_await showFailure(*failure);
    co_return false;
  }
  co_return true;
}

QCoro::Task<void> ProjectController::saveProjectAs() {
  services_.log.info("Save Project AS.");
  auto chosen = co_await chooseSavePath();
  if (!chosen) co_return;
  std::optional<QString> failure;
  try {
    co_await saveProjectSetting(withExtension(chosen->toStdString()));
  } catch (const std::exception& error) {
    services_.log.error(std::string("Exception occurred in ProjectController.saveProjectAs #0: ") + error.what());
    failure = QString::fromUtf8(error.what());
  }
  if (failure) co_await showFailure(*failure);
}

// --- the question about unsaved edits ------------------------------------------------------------

QCoro::Task<bool> ProjectController::isProjectDetailEdited() {
  services_.screen.showLoading();
  bool edited = true;
  std::exception_ptr failure;
  try {
    edited = co_await compareWithSaved();
  } catch (...) {
    failure = std::current_exception();
  }
  services_.screen.hideLoading();
  if (failure) std::rethrow_exception(failure);
  co_return edited;
}

QCoro::Task<bool> ProjectController::compareWithSaved() {
  const std::vector<TextBlock> current = services_.textBlocks.itemList();
  const auto records = savedProjectSetting_.blocks;
  const CharacterMap& characterMap = services_.characters.characterMap();
  bool edited = current.size() != records.size();
  std::exception_ptr failure;
  try {
    for (std::size_t i = 0; !edited && i < current.size(); ++i) {
      const TextBlock& a = current[i];
      // A rebuilt block keeps its record's character and text: a difference there needs no engine.
      if (a.characterKey() != records[i]->character || a.text() != records[i]->text) {
        edited = true;
        break;
      }
      // A block still as it was when its saved record was read or made needs no reading back.
      if (auto cached = outputCache_.find(a, characterMap);
          cached && (cached == records[i] || *cached == *records[i])) {
        continue;
      }
      const TextBlock b = co_await TextBlockFunc::fromForOutput(*records[i], characterMap, services_.engine);
      edited = a.characterKey() != b.characterKey() || a.text() != b.text() ||
               !(a.diffInternalTuning() == b.diffInternalTuning()) ||
               !(a.diffSliderParameter() == b.diffSliderParameter());
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) std::rethrow_exception(failure);
  co_return edited;
}

QCoro::Task<FileAction> ProjectController::askFileAction() {
  isAskingFileAction_ = true;
  FileAction answer = FileAction::cancel;
  std::exception_ptr failure;
  try {
    answer = co_await services_.screen.showConfirmSave(ProjectTexts::text(ProjectText::fileActionSubject, japanese()));
  } catch (...) {
    failure = std::current_exception();
  }
  isAskingFileAction_ = false;
  if (failure) std::rethrow_exception(failure);
  co_return answer;
}

QCoro::Task<bool> ProjectController::confirmDiscardOrSave() {
  const bool edited = co_await isProjectDetailEdited();
  // The mark agrees with the answer before anything is asked.
  if (isProjectSaved_ == edited) showSavedMark(!edited);
  if (!edited) co_return true;
  const FileAction answer = co_await askFileAction();
  if (answer == FileAction::discard) co_return true;
  if (answer == FileAction::cancel) co_return false;
  const bool saved = co_await saveProject();
  co_return saved;
}

QCoro::Task<bool> ProjectController::confirmSaveOnCloseEditor() {
  if (isAskingFileAction_) co_return false;
  const bool mayClose = co_await confirmDiscardOrSave();
  co_return mayClose;
}

QCoro::Task<void> ProjectController::openProject() {
  services_.log.info("Open Project.");
  if (isAskingFileAction_) co_return;
  const bool goOn = co_await confirmDiscardOrSave();
  if (!goOn) co_return;
  // Requests are built outside the awaited expression: a temporary there is destroyed twice by GCC.
  OpenFileRequest request{fileType(), std::nullopt};
  auto awaiter = services_.fileDialogs.openFileAsync(std::move(request));
  auto chosen = co_await awaiter;
  if (!chosen) co_return;
  co_await loadProject(chosen->toStdString(), ProjectLoadKind::later);
}

QCoro::Task<void> ProjectController::newProject() {
  services_.log.info("Create new project.");
  if (isAskingFileAction_) co_return;
  const bool goOn = co_await confirmDiscardOrSave();
  if (!goOn) co_return;
  co_await loadProject(std::nullopt, ProjectLoadKind::later);
}

}  // namespace tavrin
