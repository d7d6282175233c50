/*
 * An ALSA playback PCM that consumes 16-bit mono 48000 Hz audio in real time, as a sound card
 * does, and appends every frame the application hands it to a file. Unlike the "null" PCM, which
 * takes any amount at once, it runs dry (an underrun) when the application is late, so a test can
 * make PortAudio's output underflow. Loaded by ALSA from the path that the configuration names:
 *
 *   pcm_type.paced { lib "/path/to/libasound_module_pcm_paced.so" }
 *   pcm.!default { type paced file "/path/to/played.raw" }
 *
 * Polling follows a card: the descriptor becomes ready when a period of space is free, and not at
 * all while a full buffer waits for the stream to start.
 */
#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

enum { kRate = 48000 };

typedef struct {
  snd_pcm_ioplug_t io;
  int timer;
  int running;
  long long startNs;
  FILE* out;
} Paced;

static long long nowNs(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

/* Frames the "card" has played since the stream started. */
static long long consumed(const Paced* paced) {
  return paced->running ? (nowNs() - paced->startNs) * kRate / 1000000000LL : 0;
}

static long long filled(const Paced* paced) { return (long long)paced->io.appl_ptr - consumed(paced); }

static void arm(Paced* paced, long long delayNs) {
  struct itimerspec when = {{0, 0}, {delayNs / 1000000000LL, delayNs % 1000000000LL}};
  timerfd_settime(paced->timer, 0, &when, NULL);
}

static int pacedStart(snd_pcm_ioplug_t* io) {
  Paced* paced = io->private_data;
  paced->startNs = nowNs();
  paced->running = 1;
  return 0;
}

static int pacedStop(snd_pcm_ioplug_t* io) {
  ((Paced*)io->private_data)->running = 0;
  return 0;
}

static int pacedPrepare(snd_pcm_ioplug_t* io) {
  ((Paced*)io->private_data)->running = 0;
  return 0;
}

static snd_pcm_sframes_t pacedPointer(snd_pcm_ioplug_t* io) {
  Paced* paced = io->private_data;
  if (!paced->running) return (snd_pcm_sframes_t)(io->hw_ptr % io->buffer_size);
  if (filled(paced) <= 0) return -EPIPE; /* played everything it was given: an underrun */
  return (snd_pcm_sframes_t)(consumed(paced) % (long long)io->buffer_size);
}

static snd_pcm_sframes_t pacedTransfer(snd_pcm_ioplug_t* io, const snd_pcm_channel_area_t* areas,
                                       snd_pcm_uframes_t offset, snd_pcm_uframes_t size) {
  Paced* paced = io->private_data;
  const char* frames = (const char*)areas[0].addr + (areas[0].first + offset * areas[0].step) / 8;
  if (paced->out != NULL) {
    fwrite(frames, 2, size, paced->out);
    fflush(paced->out);
  }
  return (snd_pcm_sframes_t)size;
}

static int pacedClose(snd_pcm_ioplug_t* io) {
  Paced* paced = io->private_data;
  if (paced->out != NULL) fclose(paced->out);
  close(paced->timer);
  free(paced);
  return 0;
}

static int pacedPollCount(snd_pcm_ioplug_t* io) {
  (void)io;
  return 1;
}

static int pacedPollDescriptors(snd_pcm_ioplug_t* io, struct pollfd* pfd, unsigned int space) {
  Paced* paced = io->private_data;
  if (space < 1) return -EINVAL;
  const long long spaceFree = (long long)io->buffer_size - filled(paced);
  if (spaceFree >= (long long)io->period_size || (paced->running && filled(paced) <= 0)) {
    arm(paced, 1);
  } else if (paced->running) {
    arm(paced, ((long long)io->period_size - spaceFree) * 1000000000LL / kRate + 1);
  } else {
    arm(paced, 0); /* full and not started: nothing will free space */
  }
  pfd[0].fd = paced->timer;
  pfd[0].events = POLLIN;
  pfd[0].revents = 0;
  return 1;
}

static int pacedPollRevents(snd_pcm_ioplug_t* io, struct pollfd* pfd, unsigned int nfds, unsigned short* revents) {
  Paced* paced = io->private_data;
  unsigned long long expirations;
  (void)pfd;
  (void)nfds;
  if (read(paced->timer, &expirations, sizeof expirations) < 0) expirations = 0;
  *revents = 0;
  if (paced->running && filled(paced) <= 0) {
    *revents = POLLERR;
  } else if ((long long)io->buffer_size - filled(paced) >= (long long)io->period_size) {
    *revents = POLLOUT;
  }
  return 0;
}

static const snd_pcm_ioplug_callback_t kCallbacks = {
    .start = pacedStart,
    .stop = pacedStop,
    .pointer = pacedPointer,
    .transfer = pacedTransfer,
    .close = pacedClose,
    .prepare = pacedPrepare,
    .poll_descriptors_count = pacedPollCount,
    .poll_descriptors = pacedPollDescriptors,
    .poll_revents = pacedPollRevents,
};

SND_PCM_PLUGIN_DEFINE_FUNC(paced) {
  const char* file = NULL;
  snd_config_iterator_t i, next;
  (void)root;
  snd_config_for_each(i, next, conf) {
    snd_config_t* entry = snd_config_iterator_entry(i);
    const char* id;
    if (snd_config_get_id(entry, &id) < 0) continue;
    if (strcmp(id, "file") == 0) snd_config_get_string(entry, &file);
  }
  if (stream != SND_PCM_STREAM_PLAYBACK) return -EINVAL;

  Paced* paced = calloc(1, sizeof *paced);
  if (paced == NULL) return -ENOMEM;
  paced->timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (file != NULL) paced->out = fopen(file, "ab");
  paced->io.version = SND_PCM_IOPLUG_VERSION;
  paced->io.name = "paced";
  paced->io.callback = &kCallbacks;
  paced->io.private_data = paced;
  paced->io.poll_fd = paced->timer;
  paced->io.poll_events = POLLIN;
  paced->io.mmap_rw = 0;
  const int error = snd_pcm_ioplug_create(&paced->io, name, stream, mode);
  if (error < 0) {
    if (paced->out != NULL) fclose(paced->out);
    close(paced->timer);
    free(paced);
    return error;
  }
  static const unsigned int access[] = {SND_PCM_ACCESS_MMAP_INTERLEAVED, SND_PCM_ACCESS_RW_INTERLEAVED};
  static const unsigned int formats[] = {SND_PCM_FORMAT_S16_LE};
  snd_pcm_ioplug_set_param_list(&paced->io, SND_PCM_IOPLUG_HW_ACCESS, 2, access);
  snd_pcm_ioplug_set_param_list(&paced->io, SND_PCM_IOPLUG_HW_FORMAT, 1, formats);
  snd_pcm_ioplug_set_param_minmax(&paced->io, SND_PCM_IOPLUG_HW_CHANNELS, 1, 1);
  snd_pcm_ioplug_set_param_minmax(&paced->io, SND_PCM_IOPLUG_HW_RATE, kRate, kRate);
  snd_pcm_ioplug_set_param_minmax(&paced->io, SND_PCM_IOPLUG_HW_PERIOD_BYTES, 256, 65536);
  snd_pcm_ioplug_set_param_minmax(&paced->io, SND_PCM_IOPLUG_HW_PERIODS, 2, 64);
  *pcmp = paced->io.pcm;
  return 0;
}

SND_PCM_PLUGIN_SYMBOL(paced);
